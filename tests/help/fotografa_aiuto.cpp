// Renders the help windows as a user meets them and saves pictures to look
// at: fotografa_aiuto <folder>. The converter after a conversion, the viewer
// with a two-file topic, the general information and the instructions, the
// about window with its date shown.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AmbienteRegistrato.h"
#include "Fotografia.h"
#include "Convertitore.h"
#include "Guida.h"
#include "Installazione.h"
#include "Presentazione.h"
#include "Revisione.h"
#include "h_InLinea.h"

namespace {

using zepa::test::Salva;

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", dati.path().toUtf8());
    QApplication app(argc, argv);
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    zepa::Installazione inst(dati.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    if (!inst.PreparaCartella()) return 1;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::Presentazione finestra(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    finestra.show();
    zepa::Guida& guida = finestra.guida();
    bool ok = true;

    guida.ApriConvertitore();
    zepa::Convertitore* c = guida.convertitore();
    c->Combo1()->setCurrentIndex(3);
    emit c->Combo1()->activated(3);
    c->Da()->setText(QStringLiteral("100"));
    QListWidget* l = c->List1();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(3)).center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(3)).center());
    ok = Salva(c, cartella + "/Convertitore.png") && ok;

    guida.MostraArgomento("h_GradoEmissione", "088-04-000");
    ok = Salva(guida.visore(), cartella + "/InLinea_grado.png") && ok;
    guida.visore()->Ancora_Click();
    ok = Salva(guida.visore(), cartella + "/InLinea_grado_ancora.png") && ok;
    guida.visore()->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    guida.MostraArgomento("h_generale", "086-04-000");
    ok = Salva(guida.visore(), cartella + "/InLinea_generali.png") && ok;
    guida.MostraArgomento("h_istruzioni", "087-04-000");
    ok = Salva(guida.visore(), cartella + "/InLinea_istruzioni.png") && ok;
    guida.MostraArgomento("h_estensione_lne", "142-04-000");
    ok = Salva(guida.visore(), cartella + "/InLinea_estensione_lne.png") && ok;

    guida.ApriRevisione();
    QTest::mouseClick(guida.revisione()->L_revisione(), Qt::LeftButton);
    ok = Salva(guida.revisione(), cartella + "/Revisione.png") && ok;
    return ok ? 0 : 1;
}
