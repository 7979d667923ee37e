#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zepa {

class TestoBarra;

// The main window's commands: the menu items and, separately, the toolbar
// buttons, since a few of them are enabled apart from their menu item (a
// failed calculation disables the toolbar's calculate button only).
struct ComandiPresentazione {
    QMenu* File = nullptr;
    QMenu* Modifica = nullptr;
    QMenu* Calcolo = nullptr;
    QMenu* Visualizza = nullptr;
    QMenu* Informazioni = nullptr;

    QAction* PrgNuovo = nullptr;
    QAction* PrgEsistente = nullptr;
    QAction* PrgSalva = nullptr;
    QAction* Stampa_reportCEICompleto = nullptr;
    QAction* Stampa_RelazioneCalcoloCompleto = nullptr;
    QAction* SalvaFoglioDatiProgetto = nullptr;  // "Salva foglio dati del progetto con nome…"
    QAction* Fine = nullptr;
    QAction* Modifica_Sostanze = nullptr;
    QAction* Modifica_Sorgenti = nullptr;
    QAction* Modifica_ElencoSorgenti = nullptr;  // the window "Elenco sorgenti"
    QAction* Calcola = nullptr;
    QAction* CalcSalva = nullptr;
    QAction* excel = nullptr;
    QAction* completa = nullptr;
    QAction* nota = nullptr;         // "nota di calcolo (PDF)"
    QAction* planimetria = nullptr;  // "Planimetria di classificazione"
    // "Salva ... con nome…": the deliverables of the current calculation
    // kept where the user chooses.
    QAction* SalvaFoglioDati = nullptr;
    QAction* SalvaReport = nullptr;
    QAction* SalvaNota = nullptr;
    QAction* Configura = nullptr;
    QAction* Convertitor = nullptr;
    QAction* Generali = nullptr;
    QAction* Istruzioni = nullptr;
    QAction* Revisioni = nullptr;
    QAction* AiutoCampo = nullptr;  // F1: the topic of the field with the focus

    QToolBar* barra = nullptr;
    QAction* C_menu_PrgApriNuovo = nullptr;
    QAction* C_menu_PrgApriEsistente = nullptr;
    QAction* C_menu_PrgSalva = nullptr;
    QAction* C_menu_PrgCEIExcel = nullptr;
    QAction* C_menu_PrgRelCalc = nullptr;
    QAction* C_menu_ModificaSostanze = nullptr;
    QAction* C_menu_ModificaSorgenti = nullptr;
    QAction* C_menu_ElencoSorgenti = nullptr;
    QAction* C_menu_CalcSalva = nullptr;
    QAction* C_menu_calcolo = nullptr;
    QAction* C_menu_stampaCEI = nullptr;
    QAction* C_menu_stampaZEPA = nullptr;
    QAction* C_menu_configura = nullptr;
    QAction* C_menu_Convertitore = nullptr;
    QAction* C_menu_generali = nullptr;
    QAction* C_menu_istruzioni = nullptr;
    QAction* C_menu_revisioni = nullptr;

    TestoBarra* T_Menu_DataOra = nullptr;
};

// Builds the menu bar and the toolbar of the window. Nothing is connected:
// the window decides what each command does.
ComandiPresentazione CostruisciComandi(QMainWindow* finestra);

}  // namespace zepa
