/*
 * Checks what LancementDeSession::lit makes of the text of a launch file or a trumpwise: link. One
 * test runs a table of accepted texts and compares mode, name, host and port; the other feeds
 * texts that must give an empty result.
 */
#include <gtest/gtest.h>

#include "net/LancementDeSession.h"

using Mode = LancementDeSession::Mode;

TEST(LancementDeSession, LaunchFilesAndLinksSayHostOrJoinWithNameAndAddress) {
    struct Cas {
        std::string texte;
        Mode mode;
        std::string nom;
        std::string hote;
        std::uint16_t port;
    };
    // Files may have spaces around the equals sign, carriage returns and # lines. Without a port,
    // 4001 is filled in; a host may give a port alone, so ":4100" reads as an empty host and port
    // 4100. In links, both %20 and + stand for a space.
    const Cas cas[] = {
        {"# from the lobby\nmode=join\r\nsession = Trumpwise pierre\naddress=192.168.1.20:4005\n", Mode::Rejoint,
         "Trumpwise pierre", "192.168.1.20", 4005},
        {"mode=join\nsession=s\naddress=jass.local\n", Mode::Rejoint, "s", "jass.local", 4001},
        {"mode=host\nsession=Trumpwise anna\n", Mode::Heberge, "Trumpwise anna", "", 4001},
        {"mode=host\nsession=a\naddress=:4100", Mode::Heberge, "a", "", 4100},
        {"trumpwise:join?session=Trumpwise%20pierre&address=127.0.0.1:4002", Mode::Rejoint, "Trumpwise pierre",
         "127.0.0.1", 4002},
        {"trumpwise://host?session=Jass+du+soir", Mode::Heberge, "Jass du soir", "", 4001},
        // Files and links are UTF-8; session names go on the network in the game's own encoding.
        {"mode=host\nsession=Jass d'\xC3\xA9t\xC3\xA9\n", Mode::Heberge, "Jass d'\xE9t\xE9", "", 4001},
        {"trumpwise:join?session=Jass%20bei%20M%C3%BCller&address=10.0.0.7", Mode::Rejoint, "Jass bei M\xFCller",
         "10.0.0.7", 4001},
    };
    for (const Cas& c : cas) {
        const auto lancement = LancementDeSession::lit(c.texte);
        ASSERT_TRUE(lancement) << c.texte;
        EXPECT_EQ(lancement->mode, c.mode) << c.texte;
        EXPECT_EQ(lancement->nomSession, c.nom) << c.texte;
        EXPECT_EQ(lancement->hote, c.hote) << c.texte;
        EXPECT_EQ(lancement->port, c.port) << c.texte;
    }
}

TEST(LancementDeSession, AnythingIncompleteOrMalformedIsRefused) {
    // Joining needs both a session and an address, while hosting refuses an address that names a
    // machine. The ports 0, 99999 and 12x fail, as does a cut escape such as %2.
    for (const std::string texte : {"", "mode=join\naddress=1.2.3.4\n", "mode=join\nsession=s\n",
                                    "mode=host\nsession=s\naddress=1.2.3.4\n", "mode=watch\nsession=s\n",
                                    "mode=join\nsession=s\naddress=1.2.3.4:0\n", "mode=join\nsession=s\naddress=h:99999",
                                    "mode=join\nsession=s\naddress=h:12x", "just some text",
                                    "trumpwise:join?session=a%2&address=h", "trumpwise:join?session&address=h",
                                    "trumpwise:", "\x89PNG\r\n\x1a\n\0\0"})
        EXPECT_FALSE(LancementDeSession::lit(texte)) << texte;
    EXPECT_FALSE(LancementDeSession::lit("mode=host\nsession=" + std::string(200, 's')));
    // The padding sits in a # line, so only the total length can cause the refusal.
    EXPECT_FALSE(LancementDeSession::lit("mode=host\nsession=s\n#" + std::string(LancementDeSession::LONGUEUR_MAXI, ' ')));
}
