#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QLibraryInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>

#include <memory>
#include <string>

#include "net/qt/EcouteTcp.h"
#include "net/qt/LienTcp.h"
#include "platform/AppelAuJeu.h"

namespace {

// The host's end of one connection, with what it reported.
struct BoutAccepte : Ecoute::Observateur, Lien::Observateur {
    std::unique_ptr<Lien> lien;
    int fermetures = 0;
    void nouveauLien(std::unique_ptr<Lien> nouveau) override {
        lien = std::move(nouveau);
        lien->setObservateur(this);
    }
    void recoit(Lien&, const std::string&) override {}
    void lienFerme(Lien&) override { ++fermetures; }
    void erreurDeLien(Lien&, const std::string&) override {}
};

// An outgoing link's reports.
struct BoutSortant : Lien::Observateur {
    std::string erreur;
    void recoit(Lien&, const std::string&) override {}
    void lienFerme(Lien&) override {}
    void erreurDeLien(Lien&, const std::string& message) override { erreur = message; }
};

template <typename Condition>
void attends(Condition condition) {
    for (int garde = 0; garde < 5000 && !condition(); ++garde)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A peer on a raw socket that reads only when asked to: a host's link towards it.
class LienTcpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ecoute_.setObservateur(&bout_);
        ecoute_.ouvre(0);
        pair_.connectToHost(QHostAddress::LocalHost, ecoute_.port());
        attends([&] { return bout_.lien != nullptr; });
        ASSERT_NE(bout_.lien, nullptr);
    }

    EcouteTcp ecoute_;
    BoutAccepte bout_;
    QTcpSocket pair_;
};

}  // namespace

// What waits to be sent stays below the bound: everything arrives and the link stays open.
TEST_F(LienTcpTest, WhatThePeerReadsArrivesWhole) {
    const std::string bloc(LienTcp::ATTENTE_MAXIMALE / 4, 'x');
    for (int fois = 0; fois < 3; ++fois) bout_.lien->envoie(bloc);
    std::size_t recus = 0;
    attends([&] {
        recus += static_cast<std::size_t>(pair_.readAll().size());
        return recus == 3 * bloc.size();
    });
    EXPECT_EQ(recus, 3 * bloc.size());
    EXPECT_TRUE(bout_.lien->estOuvert());
    EXPECT_EQ(bout_.fermetures, 0);
}

// More than the bound waiting for a peer that reads nothing: the link is given up and reported
// closed once, after the sending returned, as the protocol expects of a peer that left.
TEST_F(LienTcpTest, APeerThatReadsNothingIsGivenUpAsClosed) {
    const std::string bloc(LienTcp::ATTENTE_MAXIMALE / 4, 'x');
    // The system may take a first part into its own buffers; the rest waits with the socket.
    for (int fois = 0; fois < 64 && bout_.lien->estOuvert(); ++fois) bout_.lien->envoie(bloc);
    EXPECT_FALSE(bout_.lien->estOuvert());
    EXPECT_EQ(bout_.fermetures, 0);
    attends([&] { return bout_.fermetures > 0; });
    EXPECT_EQ(bout_.fermetures, 1);
    bout_.lien->envoie(bloc);
    QCoreApplication::processEvents();
    EXPECT_EQ(bout_.fermetures, 1);
}

// The table lets the event loop run while it handles a message (it shows it, or a box): what the
// peer sends meanwhile must still be reported, without waiting for the peer to send again.
TEST_F(LienTcpTest, WhatArrivesWhileAMessageIsHandledIsReportedAfterIt) {
    struct Recepteur : Lien::Observateur {
        QTcpSocket* pair = nullptr;
        std::string recu;
        int receptions = 0;
        void recoit(Lien&, const std::string& octets) override {
            recu += octets;
            if (++receptions > 1) return;
            pair->write("{B}");
            pair->flush();
            // Until the bytes have reached this end and nothing signals them.
            for (int fois = 0; fois < 200; ++fois) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        void lienFerme(Lien&) override {}
        void erreurDeLien(Lien&, const std::string&) override {}
    } recepteur;
    recepteur.pair = &pair_;
    bout_.lien->setObservateur(&recepteur);
    pair_.write("{A}");
    attends([&] { return recepteur.recu == "{A}{B}"; });
    EXPECT_EQ(recepteur.recu, "{A}{B}");
}

// A receipt is a call into the game: a game replaced while the table handles it (and lets the
// event loop run) must not be destroyed under it.
TEST_F(LienTcpTest, AReceiptIsACallIntoTheGame) {
    struct Recepteur : Lien::Observateur {
        int profondeur = -1;
        void recoit(Lien&, const std::string&) override { profondeur = AppelAuJeu::profondeur(); }
        void lienFerme(Lien&) override {}
        void erreurDeLien(Lien&, const std::string&) override {}
    } recepteur;
    bout_.lien->setObservateur(&recepteur);
    pair_.write("{A}");
    attends([&] { return recepteur.profondeur >= 0; });
    EXPECT_EQ(recepteur.profondeur, 1);
    EXPECT_EQ(AppelAuJeu::profondeur(), 0);
}

// Qt words a socket's errors in the user's language, in Unicode; the game's texts are Windows-1252,
// so the message must reach it converted, not as UTF-8 bytes shown as "refusÃ©e".
TEST(LienTcpErreur, AnErrorWordedInFrenchKeepsItsAccents) {
    QTranslator francais;
    ASSERT_TRUE(francais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&francais);
    // A port that was just given back: nobody listens there.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
    const std::uint16_t port = libre.serverPort();
    libre.close();

    BoutSortant bout;
    LienTcp lien;
    lien.setObservateur(&bout);
    lien.connecte("127.0.0.1", port);
    attends([&] { return !bout.erreur.empty(); });
    QCoreApplication::removeTranslator(&francais);
    EXPECT_EQ(bout.erreur, "Connexion refus\xE9" "e");
}
