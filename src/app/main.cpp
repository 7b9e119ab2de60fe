/*
 * Starts the program: sets up the platform services, player factories and language, then opens the
 * main window and runs the event loop. The window lives in an inner block, so it is gone before
 * the services it was given are uninstalled. An unusable data folder or a missing string table
 * does not stop the start.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "ai/Maitre_Joueur.h"
#include "ai/FabriquesParSimulation.h"
#include "platform/Plateforme.h"
#include "players/FabriqueDeJoueurs.h"
#include "ui/Application.h"
#include "ui/BoiteDebug.h"
#include "ui/FichierDeReprise.h"
#include "ui/LigneDeCommande.h"
#include "ui/Langue.h"
#include "ui/PlateformeQt.h"
#include "ui/Ressources.h"
#include "ui/TFormAnalyseJoueur.h"
#include "ui/TFormJeuDeCartes.h"

namespace {

// Every computer player owns its analysis window; the main window's width places it.
QWidget* fenetrePrincipale = nullptr;

std::unique_ptr<FenetreAnalyse> creeFenetreDAnalyse(AnalyseJoueur& analyse) {
    return std::make_unique<TFormAnalyseJoueur>(analyse, fenetrePrincipale);
}

}  // namespace

int main(int argc, char** argv) {
    Application application(argc, argv);
    // The name has to be set before the data folder is asked for, because Qt builds
    // AppDataLocation from it.
    QApplication::setApplicationName(QStringLiteral("Trumpwise"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trumpwise"));
    QApplication::setDesktopFileName(QStringLiteral("trumpwise"));
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    PlateformeQt plateforme;
    Plateforme::installe(&plateforme);
    BoiteDebug::installe();
    enregistreFabrique(OptionsDuJoueur::AI, creeJoueurDeRace5);
    enregistreJoueursParSimulation();
    // The remembered language is tried first, then FRA; if both fail, a message goes to stderr and
    // the start goes on.
    if (!langue::charge(langue::codeMemorise()) && !langue::charge(QStringLiteral("FRA")))
        std::fprintf(stderr, "trumpwise: no string table in %s\n", qPrintable(ressources::dossierLangues()));

    int resultat = 0;
    {
        // The user's data: the statistics of his games and the game in progress, kept between runs.
        const QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // mkpath also succeeds on a folder that already exists, so whether it can be written to is
        // tested separately.
        const bool dossierUtilisable = !dossier.isEmpty() && QDir().mkpath(dossier) && QFileInfo(dossier).isWritable();
        // Declared before the window, and therefore destroyed after it.
        const FichierDeReprise reprise(dossierUtilisable ? dossier : QString(),
                                       LigneDeCommande::analyse(QApplication::arguments()).commencePartieLocale()
                                           ? FichierDeReprise::PartieLaissee::Offerte
                                           : FichierDeReprise::PartieLaissee::Laissee);
        TFormJeuDeCartes fenetre(QApplication::arguments());
        fenetre.setFichierDeReprise(reprise.chemin());
        if (dossierUtilisable)
            fenetre.setFichierDeStatistiques(QDir(dossier).filePath(QStringLiteral("statistiques.txt")));
        else
            fenetre.setDossierDesDonneesInutilisable(dossier);
        // Set before the factory is installed, since creeFenetreDAnalyse() passes this pointer to
        // each window it makes.
        fenetrePrincipale = &fenetre;
        installeFabriqueFenetreAnalyse(creeFenetreDAnalyse);
        plateforme.setFenetre(&fenetre);
        fenetre.show();
        resultat = QApplication::exec();
    }
    // The window has been destroyed by now; the platform object itself lives until main returns.
    installeFabriqueFenetreAnalyse(nullptr);
    Plateforme::installe(nullptr);
    return resultat;
}
