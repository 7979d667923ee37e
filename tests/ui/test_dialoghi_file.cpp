// Qt's own dialogs in the program's language, and the project filter that
// ignores letter case.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>

#include "FileProva.h"
#include "DialoghiFile.h"
#include "TraduzioniQt.h"

namespace {

TEST(DialoghiFile, PulsantiStandardInItaliano) {
    ASSERT_TRUE(zepa::InstallaTraduzioniQt()) << "qtbase_it.qm assente (pacchetto qt6-translations-l10n)";
    QMessageBox m(QMessageBox::Question, QStringLiteral("ZEPA"), QStringLiteral("Salvare le modifiche al progetto?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    m.show();
    EXPECT_EQ(m.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_EQ(m.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
    EXPECT_EQ(m.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));

    QFileDialog d;
    zepa::PreparaDialogoFile(d);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.show();
    const auto* scatola = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(scatola, nullptr);
    EXPECT_EQ(scatola->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    EXPECT_EQ(d.labelText(QFileDialog::FileType), QStringLiteral("File di tipo:"));
}

// One pattern in the filter, and every spelling of the extension offered.
TEST(DialoghiFile, FiltroProgettiSenzaRiguardoAlleMaiuscole) {
    EXPECT_EQ(zepa::FiltroProgetti(), QStringLiteral("Progetti ZEPA (*.zpr)"));
    QTemporaryDir dir;
    const QStringList progetti{QStringLiteral("a.zpr"), QStringLiteral("B.ZPR"), QStringLiteral("c.Zpr"),
                               QStringLiteral("d.zPR")};
    for (const QString& n : progetti + QStringList{QStringLiteral("e.txt")}) {
        ASSERT_NO_THROW(zepa::test::ScriviContenuto(dir.filePath(n), {}));
    }
    QFileDialog d;
    zepa::PreparaDialogoFile(d);
    d.setNameFilter(zepa::FiltroProgetti());
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDirectory(dir.path());
    d.show();
    auto* modello = d.findChild<QFileSystemModel*>();
    ASSERT_NE(modello, nullptr);
    const QModelIndex radice = modello->index(dir.path());
    // The model reads the folder in a thread of its own.
    for (int i = 0; i < 1000 && modello->rowCount(radice) < 4; ++i) QTest::qWait(10);
    QTest::qWait(50);
    QStringList abilitati;
    for (int r = 0; r < modello->rowCount(radice); ++r) {
        const QModelIndex i = modello->index(r, 0, radice);
        if (modello->flags(i) & Qt::ItemIsEnabled) abilitati << modello->fileName(i);
    }
    abilitati.sort(Qt::CaseInsensitive);
    EXPECT_EQ(abilitati, progetti);
}

}  // namespace
