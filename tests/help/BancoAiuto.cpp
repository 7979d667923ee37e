#include "FileProva.h"
#include "BancoAiuto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace zepa::test {

void BancoAiuto::SetUp() {
    ASSERT_TRUE(dir.isValid());
    inst = Installazione(dir.filePath(QStringLiteral("zepa")), QString());
    ASSERT_TRUE(inst.PreparaCartella());
}

void BancoAiuto::TearDown() {
    guida_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Guida& BancoAiuto::guida() {
    if (!guida_) guida_ = std::make_unique<Guida>(ambiente, inst, impostazioni, nullptr);
    return *guida_;
}

void BancoAiuto::scrivi(const QString& nome, const QByteArray& contenuto) {
    const QString percorso = inst.percorso(nome);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(percorso).absolutePath()));
    ASSERT_NO_THROW(ScriviContenuto(percorso, contenuto));
}

QString BancoAiuto::scriviCorso() {
    const QString segno = dir.filePath(QStringLiteral("corso-avviato"));
    // The mark appears whole (written aside, then renamed): the test reads it
    // as soon as it exists.
    scrivi(QStringLiteral("istruzioni/istruzioni"), "#!/bin/sh\npwd > '" + segno.toUtf8() + ".tmp' && mv '" +
                                                        segno.toUtf8() + ".tmp' '" + segno.toUtf8() + "'\n");
    QFile::setPermissions(inst.CorsoIstruzioni(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return segno;
}

void BancoAiuto::premi(QWidget* pulsante) {
    ASSERT_NE(pulsante, nullptr);
    QTest::mouseClick(pulsante, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zepa::test
