#pragma once

#include <cstdint>
#include <optional>
#include <string>

// An address as the user writes it: "host", "host:port" or ":port". The port, when given, is a
// number from 1 to 65535, else the default one; the host part is taken as it stands.
struct AdresseEtPort {
    std::string hote;
    std::uint16_t port = 0;

    // Nothing when the port is not such a number.
    static std::optional<AdresseEtPort> lit(const std::string& texte, std::uint16_t portParDefaut);
};
