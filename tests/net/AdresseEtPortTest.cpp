/*
 * Runs a table of address texts through AdresseEtPort::lit with 4000 as default port, checking the
 * host and port read or the refusal.
 */
#include <gtest/gtest.h>

#include "net/AdresseEtPort.h"

TEST(AdresseEtPort, ReadsTheHostAndThePortOrTheDefaultOne) {
    struct Cas {
        const char* texte;
        bool valide;
        const char* hote;
        std::uint16_t port;
    };
    // Without a colon the default port applies, so even "" is valid with an empty host; after a
    // colon, 65535 passes while 0, 65536, nothing or "40a" refuses the whole text.
    const Cas cas[] = {
        {"192.168.1.20", true, "192.168.1.20", 4000},  {"192.168.1.20:4011", true, "192.168.1.20", 4011},
        {":4001", true, "", 4001},                     {"", true, "", 4000},
        {"10.0.0.7:65535", true, "10.0.0.7", 65535},   {"10.0.0.7:0", false, "", 0},
        {"10.0.0.7:65536", false, "", 0},              {"10.0.0.7:", false, "", 0},
        {"10.0.0.7:40a", false, "", 0},                {"10.0.0.7:-1", false, "", 0},
    };
    for (const Cas& c : cas) {
        const auto lue = AdresseEtPort::lit(c.texte, 4000);
        ASSERT_EQ(lue.has_value(), c.valide) << c.texte;
        // A refused text yields no value to dereference, so its hote and port columns are never
        // compared.
        if (!lue) continue;
        EXPECT_EQ(lue->hote, c.hote) << c.texte;
        EXPECT_EQ(lue->port, c.port) << c.texte;
    }
}
