#include <gtest/gtest.h>

#include <QStringList>

#include "LetturaDatabase.h"
#include "SchemaAtteso.h"

namespace zepa::test {
namespace {

struct FileAtteso {
    const char* nome;
    QString percorso;
    bool tabelleProgetto;  // the template holds GENERALE and PROGETTO, the placeholder does not
};

void PrintTo(const FileAtteso& f, std::ostream* os) { *os << f.nome; }

class SchemaDatabase : public testing::TestWithParam<FileAtteso> {};

// Every table the program opens, every column it reads by name, in the order
// the editors and the source load expect; nothing more, nothing missing.
TEST_P(SchemaDatabase, TabelleEColonneConINomiEsatti) {
    const FileAtteso& file = GetParam();
    LetturaDatabase db(file.percorso);
    ASSERT_TRUE(db.aperto()) << file.percorso.toStdString() << ": " << db.errore().toStdString();

    QStringList attese;
    for (const TabellaAttesa& t : SchemaAtteso())
        if (t.riferimento || file.tabelleProgetto) attese << t.nome;
    attese.sort();
    EXPECT_EQ(db.tabelle(), attese);

    for (const TabellaAttesa& t : SchemaAtteso()) {
        if (!t.riferimento && !file.tabelleProgetto) continue;
        SCOPED_TRACE(t.nome.toStdString());
        EXPECT_EQ(db.colonne(t.nome), t.colonne);
    }
}

// A value in a numeric column that SQLite kept as text ("2,5E-06", "0.5 ")
// would sort as text in the editors and read differently on a comma system.
TEST_P(SchemaDatabase, ColonneNumericheContengonoNumeri) {
    const FileAtteso& file = GetParam();
    LetturaDatabase db(file.percorso);
    ASSERT_TRUE(db.aperto());
    for (const TabellaAttesa& t : SchemaAtteso()) {
        if (!t.riferimento) continue;
        const auto righe = db.righe(t.nome);
        EXPECT_FALSE(righe.empty()) << t.nome.toStdString() << " has no row";
        for (const Riga& r : righe) {
            for (const QString& c : t.numeriche) {
                const auto it = r.find(c);
                ASSERT_NE(it, r.end());
                if (it->second.isNull()) continue;
                EXPECT_TRUE(numero(r, c).has_value()) << t.nome.toStdString() << " / " << c.toStdString() << " / "
                                                      << testo(r, t.colonne.front()).toStdString() << ": '"
                                                      << it->second.toString().toStdString() << "' is not a number";
            }
        }
    }
}

// A new project starts from the template: no stored source of another plant,
// no header of another company.
TEST(ModelloDatabase, SenzaSorgentiNeIntestazione) {
    LetturaDatabase db(PercorsoModello());
    ASSERT_TRUE(db.aperto()) << db.errore().toStdString();
    EXPECT_TRUE(db.righe(QStringLiteral("PROGETTO")).empty());
    EXPECT_TRUE(db.righe(QStringLiteral("GENERALE")).empty());
}

INSTANTIATE_TEST_SUITE_P(File, SchemaDatabase,
                         testing::Values(FileAtteso{"modello", PercorsoModello(), true},
                                         FileAtteso{"segnaposto", PercorsoSegnaposto(), false},
                                         FileAtteso{"esempio", PercorsoEsempio(), true}),
                         [](const testing::TestParamInfo<FileAtteso>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace zepa::test
