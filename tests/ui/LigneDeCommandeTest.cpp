/*
 * Checks how a command line becomes an action, its argument and the answers derived from them.
 * Each test hands a QStringList, program path first, to LigneDeCommande::analyse and reads the
 * value it returns. Two tests walk a table of cases and print the joined line when a row fails;
 * the others look at the quoted text and at the program's own path. No state is shared between the
 * tests.
 */
#include <gtest/gtest.h>

#include "ui/LigneDeCommande.h"

namespace {

using Action = LigneDeCommande::Action;

// The program name takes index 0 of the arguments, so the option is at index 1 and its detail at
// index 2.
struct Cas {
    QStringList arguments;
    Action action;
    QString argument;
};

// The detail is kept even when the option is unknown: "-files a.jss" gives Invalide with "a.jss",
// while "partie.jss" alone gives Invalide with an empty argument.
TEST(LigneDeCommande, LePremierArgumentChoisitLActionEtLeSecondLaPrecise) {
    const Cas cas[] = {
        {{"trumpwise"}, Action::NouvellePartie, ""},
        {{"trumpwise", ""}, Action::NouvellePartie, ""},
        {{"trumpwise", "-server"}, Action::Serveur, ""},
        {{"trumpwise", "-client", "192.168.1.7"}, Action::Client, "192.168.1.7"},
        {{"trumpwise", "-file", "partie.jss"}, Action::Fichier, "partie.jss"},
        {{"trumpwise", "-german"}, Action::Allemand, ""},
        {{"trumpwise", "-french"}, Action::Francais, ""},
        {{"trumpwise", "-english"}, Action::Anglais, ""},
        {{"trumpwise", "-serverDP"}, Action::ServeurDirectPlay, ""},
        {{"trumpwise", "-clientDP"}, Action::ClientDirectPlay, ""},
        {{"trumpwise", "/lobby", "-MSN"}, Action::LanceParLobby, ""},
        {{"trumpwise", "-MSN", "trumpwise:join?session=s&address=127.0.0.1"}, Action::LanceParLobby,
         "trumpwise:join?session=s&address=127.0.0.1"},
        // Compared exactly: another case or a longer word is not the option.
        {{"trumpwise", "-French"}, Action::Invalide, ""},
        {{"trumpwise", "-files", "a.jss"}, Action::Invalide, "a.jss"},
        {{"trumpwise", "partie.jss"}, Action::Invalide, ""},
    };
    for (const Cas& c : cas) {
        const LigneDeCommande ligne = LigneDeCommande::analyse(c.arguments);
        EXPECT_EQ(ligne.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ligne.argument, c.argument) << c.arguments.join(' ').toStdString();
    }
}

// A game left by a program that died is offered where a new local game starts, in whatever
// language; a run that opens a file or plays on the network leaves it for a later run.
TEST(LigneDeCommande, SeuleUnePartieLocaleOffreLaPartieLaissee) {
    // An empty langue means the line names no language, which holds for the plain start as well as
    // for "-French", where the action is Invalide.
    const struct {
        QStringList arguments;
        const char* langue;
        bool locale;
    } cas[] = {
        {{"trumpwise"}, "", true},
        {{"trumpwise", "-german"}, "DEU", true},
        {{"trumpwise", "-french"}, "FRA", true},
        {{"trumpwise", "-english"}, "ENU", true},
        {{"trumpwise", "-file", "partie.jss"}, "", false},
        {{"trumpwise", "-client", "192.168.1.7"}, "", false},
        {{"trumpwise", "-server"}, "", false},
        {{"trumpwise", "-clientDP"}, "", false},
        {{"trumpwise", "-French"}, "", false},
    };
    for (const auto& c : cas) {
        const LigneDeCommande ligne = LigneDeCommande::analyse(c.arguments);
        EXPECT_EQ(ligne.langue(), QString::fromLatin1(c.langue)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(ligne.commencePartieLocale(), c.locale) << c.arguments.join(' ').toStdString();
    }
}

TEST(LigneDeCommande, LUsageCiteLaLigneEntiere) {
    const LigneDeCommande ligne = LigneDeCommande::analyse({"/usr/bin/trumpwise", "-French", "x"});
    EXPECT_EQ(ligne.action, Action::Invalide);
    EXPECT_EQ(ligne.texteComplet, "/usr/bin/trumpwise -French x");
}

// The path at index 0 contains "-MSN", yet neither line becomes LanceParLobby.
TEST(LigneDeCommande, LeNomDuProgrammeNeFaitPasUnLancementParLeLobby) {
    EXPECT_EQ(LigneDeCommande::analyse({"/opt/-MSN/trumpwise", "-x"}).action, Action::Invalide);
    EXPECT_EQ(LigneDeCommande::analyse({"/opt/-MSN/trumpwise"}).action, Action::NouvellePartie);
}

}  // namespace
