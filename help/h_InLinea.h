#pragma once

#include <QDialog>
#include <QString>

#include "Ambiente.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zepa {

// What the user reads when a topic's file cannot be opened or read.
inline constexpr const char* messaggioArgomentoNonVisibile =
    "Attenzione! non è possibile visualizzare le informazioni richieste.";

// The help viewer "Informazioni in linea": a title, the text of one topic, and
// the buttons a topic may bring up. One viewer at a time (the help keeps it);
// "&Fine" discards it, so the next topic opens a fresh one.
class h_InLinea : public QDialog {
    Q_OBJECT
public:
    // corso: the instruction course program the course button starts.
    h_InLinea(Ambiente& ambiente, QString corso, QWidget* parent);

    // A topic's title and text; nothing else of the viewer changes.
    void MostraTesto(const QString& titolo, const QString& testo);
    // A topic with a second file: keeps both files and titles and shows
    // "&Ancora...", with the toggle at the main file.
    void ImpostaSecondoFile(const QString& principale, const QString& titoloPrincipale, const QString& ancora,
                            const QString& titoloAncora);
    // The two web-site labels, with the address of the program's site.
    void MostraSito(const QString& indirizzo);
    void MostraCorso();

    // "&Ancora...": the other file of the last topic that had two.
    void Ancora_Click();
    // "Visualizza il &corso d'istruzione": starts the course, without waiting
    // for it; a course that ends at once without a browser is reported.
    void cmd_IstruzioniMultimediali_Click();

    bool secondoMostrato() const { return secondoMostrato_; }
    QLabel* L_InLinea() const { return titolo_; }
    QPlainTextEdit* T_InLinea() const { return testo_; }
    QPushButton* Ancora() const { return ancora_; }
    QPushButton* cmd_IstruzioniMultimediali() const { return corsoPulsante_; }
    QPushButton* Fine() const { return fine_; }
    QLabel* lbl_sito(int indice) const { return sito_[indice]; }

private:
    Ambiente& ambiente_;
    QString corso_;

    QLabel* titolo_ = nullptr;
    QPlainTextEdit* testo_ = nullptr;
    QPushButton* ancora_ = nullptr;
    QPushButton* corsoPulsante_ = nullptr;
    QPushButton* fine_ = nullptr;
    QLabel* sito_[2] = {nullptr, nullptr};

    QString T_fileprincipale_;
    QString t_fileancora_;
    QString L_InLineaPrincipale_;
    QString L_InLineaAncora_;
    bool secondoMostrato_ = false;
};

}  // namespace zepa
