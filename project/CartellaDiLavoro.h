#pragma once

// The temporary folder of one `zepa-calcola` run ($TMPDIR/zepa-calcola-XXXXXX),
// where a project is tried before it is replaced. A run killed in the middle
// leaves it behind with a whole copy of the project: each folder holds a lock
// of its run, so that the next run knows which folders are nobody's and
// removes them.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace zepa {

class CartellaDiLavoro {
public:
    CartellaDiLavoro();
    ~CartellaDiLavoro();
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

    // False when the folder or its lock could not be made.
    bool valida() const { return valida_; }
    QString percorso(const QString& nome) const { return dir_.filePath(nome); }

    // Removes the folders of earlier runs whose run no longer lives (their
    // lock is stale). Returns the folders of that name it could not judge
    // (no lock in them, as an older program leaves them) or not remove, for
    // the caller to name to the user.
    static QStringList RimuoviRimaste();

    static QString Prefisso() { return QStringLiteral("zepa-calcola-"); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QLockFile> blocco_;
    bool valida_ = false;
};

}  // namespace zepa
