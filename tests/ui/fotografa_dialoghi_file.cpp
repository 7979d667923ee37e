// Qt's own dialogs as the program shows them (Italian, one project filter):
// a question with Yes/No/Cancel and the project file chooser, saved as PNG
// in the folder given (default: the current one).
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "DialoghiFile.h"
#include "Fotografia.h"
#include "TraduzioniQt.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir cartella(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!zepa::InstallaTraduzioniQt()) std::printf("traduzioni di Qt non trovate\n");
    bool ok = true;

    QMessageBox domanda(QMessageBox::Question, QStringLiteral("ZEPA"),
                        QStringLiteral("Salvare le modifiche al progetto?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    domanda.show();
    QTest::qWait(100);
    ok = zepa::test::Salva(&domanda, cartella, "domanda.png") && ok;

    QTemporaryDir dir;
    for (const char* n : {"impianto.zpr", "RAFFINERIA.ZPR", "Deposito.Zpr", "note.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        f.open(QIODevice::WriteOnly);
    }
    QFileDialog d;
    zepa::PreparaDialogoFile(d);
    d.setWindowTitle(QStringLiteral("Apri progetto esistente"));
    d.setNameFilter(zepa::FiltroProgetti());
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDirectory(dir.path());
    d.resize(720, 440);
    d.show();
    QTest::qWait(1500);
    ok = zepa::test::Salva(&d, cartella, "scelta_progetto.png") && ok;
    return ok ? 0 : 1;
}
