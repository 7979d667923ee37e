#pragma once

// The list of a project's stored sources as the window "Elenco sorgenti"
// shows and changes it: one row per stored source, read and classified in one
// pass (`ClassificaElenco`), with the description, the position ("X", "Y",
// "Quota") editable in place and the rows deletable. Every change is written
// to the file at once, in one transaction, and the rows show what the file
// then holds. A model over the reading, so that a plant's ten thousand
// sources sort and filter without a widget per cell.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ElencoSorgenti.h"

namespace zepa {

class ModelloElenco : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonna {
        // What the engineer looks for first: the source, its zone and
        // extent, its place; then the inputs and the other results.
        Sorgente,
        Zona,
        Estensione,
        Altezza,
        X,
        Y,
        Quota,
        Area,
        Disegno,
        Sostanza,
        Stato,
        TipoSorgente,
        Grado,
        Luogo,
        Ventilazione,
        Disponibilita,
        Portata,
        Vz,
        T,
        GradoVentilazione,
        Note,
        NumeroColonne
    };
    // The role the proxy sorts by: numbers as numbers, texts as texts.
    static constexpr int ruoloOrdinamento = Qt::UserRole;

    ModelloElenco(QString file, char separatore, QObject* parent = nullptr);

    // "Classifica tutte": reads and classifies every stored source again.
    // False, with errore, when the file does not open as a project (the rows
    // stay as they were).
    bool ClassificaTutte(QString* errore = nullptr);

    // Writes one cell (the description, "X", "Y" or "Quota"): a number in
    // the regional format or nothing for the position, a description that is
    // not empty and not another source's. False, with errore, and nothing
    // written otherwise.
    bool Modifica(int riga, int colonna, const QString& testo, QString* errore = nullptr);
    // A block of cells copied from a spreadsheet (rows by line, cells by tab)
    // pasted from this cell down and to the right, into editable columns
    // only: every cell checked first, then all written in one transaction, or
    // nothing (errore names the first bad cell).
    bool Incolla(int riga, int colonna, const QString& blocco, QString* errore = nullptr);
    // The same with each line of the block on the model row rigaDellaLinea
    // gives for it (the rows as a sorted or filtered view shows them),
    // nothing where the view has no row left.
    bool Incolla(const QString& blocco, int colonna, const std::function<std::optional<int>(qsizetype)>& rigaDellaLinea,
                 QString* errore = nullptr);
    // The same with each line of the block on a row of its own (the rows as
    // a sorted or filtered view shows them): model row, tab-separated cells.
    bool IncollaRighe(const std::vector<std::pair<int, QString>>& righe, int colonna, QString* errore = nullptr);
    // Deletes these rows from PROGETTO in one transaction; all or none.
    bool Elimina(std::vector<int> righe, QString* errore = nullptr);

    const ElencoSorgenti& elenco() const { return elenco_; }
    const VoceElenco& voce(int riga) const { return elenco_.voci[static_cast<std::size_t>(riga)]; }
    QString testo(int riga, int colonna) const;
    static bool modificabile(int colonna);
    static bool numerica(int colonna);
    // The zones the rows hold, in order, for the zone filter.
    QStringList zone() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

signals:
    // A change was written to the file (the main window's list may need it).
    void progettoModificato(bool descrizioni);
    // An edit made in the grid was refused: why.
    void modificaRifiutata(const QString& motivo);

private:
    struct Scrittura {
        int riga;
        int colonna;
        QString testo;
    };
    bool Verifica(const Scrittura& s, const std::vector<Scrittura>& insieme, QString* errore) const;
    bool Scrivi(const std::vector<Scrittura>& scritture, QString* errore);
    void Prepara(std::size_t riga);

    QString file_;
    char separatore_;
    ElencoSorgenti elenco_;
    // The shown texts of each row, made once per reading.
    std::vector<QStringList> testi_;
};

// The filter of the window: a text found in any column, letter case aside,
// and a zone ("" any; "non classificate" the sources without a result).
class FiltroElenco : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    static QString nonClassificate();
    void ImpostaFiltro(const QString& testo, const QString& zona);

protected:
    bool filterAcceptsRow(int riga, const QModelIndex& genitore) const override;

private:
    QString testo_;
    QString zona_;
};

}  // namespace zepa
