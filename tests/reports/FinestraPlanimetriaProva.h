#pragma once

// The plan window shown on the test plant (the six sources of the shipped
// template placed by hand), for the tests of what the user does in it.
// Header only: the targets that include it link the window and define
// ZEPA_SHARE_DIR.
#include <gtest/gtest.h>

#include "AmbienteRegistrato.h"
#include "FinestraPlanimetria.h"
#include "PlanimetriaProva.h"

namespace zepa::test {

class FinestraPlanimetriaAperta : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(f.Mostra(dati));
        f.show();
    }

    AmbienteRegistrato ambiente;
    FinestraPlanimetria f{ambiente};
    const DatiPlanimetria dati = ImpiantoDiProva(QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR"));
};

}  // namespace zepa::test
