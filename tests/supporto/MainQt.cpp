// The main() of every test that shows windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

QtMessageHandler gestorePredefinito = nullptr;

// The offscreen platform cannot raise windows and says so at every opening.
void filtraAvvisi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (testo.contains(QLatin1String("does not support raise()"))) return;
    gestorePredefinito(tipo, contesto, testo);
}

}  // namespace

int main(int argc, char** argv) {
    gestorePredefinito = qInstallMessageHandler(filtraAvvisi);
    // The windows are real; without a display they live offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test does may touch the user's own installation folder.
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", dati.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
