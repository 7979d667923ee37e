#include "CartellaDiLavoro.h"

#include <QDir>
#include <QFileInfo>

namespace zepa {

namespace {

constexpr const char* nomeBlocco = "esecuzione.lck";

}  // namespace

CartellaDiLavoro::CartellaDiLavoro() : dir_(QDir::temp().filePath(Prefisso() + QStringLiteral("XXXXXX"))) {
    if (!dir_.isValid()) return;
    blocco_ = std::make_unique<QLockFile>(dir_.filePath(QString::fromLatin1(nomeBlocco)));
    blocco_->setStaleLockTime(0);
    valida_ = blocco_->tryLock(0);
}

CartellaDiLavoro::~CartellaDiLavoro() {
    // The lock goes with the folder.
    if (blocco_) blocco_->unlock();
}

QStringList CartellaDiLavoro::RimuoviRimaste() {
    QStringList rimaste;
    QDir temp = QDir::temp();
    const QStringList nomi =
        temp.entryList({Prefisso() + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& nome : nomi) {
        const QString cartella = temp.filePath(nome);
        const QString file = QDir(cartella).filePath(QString::fromLatin1(nomeBlocco));
        if (!QFileInfo::exists(file)) {
            // Made by a program that keeps no lock, or this instant by a run
            // that is about to take it: not ours to remove.
            rimaste << cartella;
            continue;
        }
        QLockFile blocco(file);
        blocco.setStaleLockTime(0);
        // Taken only when its run is gone (a live run holds it).
        if (!blocco.tryLock(0)) continue;
        blocco.unlock();
        if (!QDir(cartella).removeRecursively()) rimaste << cartella;
    }
    return rimaste;
}

}  // namespace zepa
