#pragma once

// One of the programs run as a process, as a user would start it, on a home
// folder of the test's own and the offscreen platform; for the tests that
// break a library the programs load on first use. Header only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

#include "FileProva.h"

namespace zepa::test {

struct EsitoAvvio {
    int codice = -1;  // -1 when the program did not end normally in time
    QString err;
};

// `cartellaLibrerie`, when given, is put first on the library search path.
inline EsitoAvvio AvviaProgramma(const QString& programma, const QStringList& argomenti, const QString& casa,
                                 const QString& cartellaLibrerie = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!cartellaLibrerie.isEmpty()) env.insert(QStringLiteral("LD_LIBRARY_PATH"), cartellaLibrerie);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), casa);
    env.insert(QStringLiteral("XDG_DATA_HOME"), casa + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), casa + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa);
    p.setProcessEnvironment(env);
    p.start(programma, argomenti);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// What an output holds before a command that must leave it alone.
inline const QByteArray copiaPrecedente("copia precedente");

// A command refused for a library it could not load: its status, its reason
// on standard error, its output `uscita` still the earlier copy and alone in
// its folder (no temporary file left beside it).
inline void VerificaRifiuto(const EsitoAvvio& e, int codice, const char* motivo, const QString& uscita,
                            const std::string& dove) {
    EXPECT_EQ(e.codice, codice) << dove;
    EXPECT_TRUE(e.err.contains(QString::fromUtf8(motivo))) << dove << ": " << e.err.toStdString();
    EXPECT_EQ(Contenuto(uscita), copiaPrecedente) << dove;
    const QFileInfo u(uscita);
    EXPECT_EQ(u.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u.fileName()})
        << dove;
}

}  // namespace zepa::test
