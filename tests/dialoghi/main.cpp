#include <gtest/gtest.h>

#include <QApplication>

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
    // The dialogs are real windows; without a display they live offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
