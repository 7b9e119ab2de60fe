/*
 * Produces a reproducible stream of random integers from a seed and a position. ran_start expands
 * the seed into 100 values and ran_array extends them by lagged differences; genere uses both to
 * reach a position, then keeps recent entries so that tire can go on by itself. Loading, reseeding
 * and resetting come down to calling genere with another seed or position.
 */
#include "rules/KnuthRandom.h"

#include "platform/Assertion.h"
#include "platform/Exception.h"
#include "platform/Plateforme.h"
#include "format/SpacesSeparatedString.h"

namespace {

constexpr int KK = KnuthRanArray::KK;
constexpr int LL = KnuthRanArray::LL;
constexpr std::int32_t MM = KnuthRanArray::MM;
constexpr int TT = 70;

// Keeps bits 1 to 29, so the result is even and below MM.
constexpr std::int32_t evenize(std::int32_t x) { return x & (MM - 2); }
constexpr bool is_odd(std::int32_t x) { return (x & 1) != 0; }

std::int32_t graineDeLHorloge() { return KnuthRandom::graineDeLHeure(Plateforme::courante().heureLocale()); }

}  // namespace

void KnuthRanArray::ran_start(std::int32_t seed) {
    // seed + 2 wraps round for the largest seeds, as it did in the 32-bit published code.
    std::int32_t x[KK + KK - 1];
    std::int32_t ss = evenize(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + 2));
    int j = 0;
    for (; j < KK; j++) {
        x[j] = ss;
        ss <<= 1;
        // Cyclic shift of 29 bits: subtracting MM - 2 removes bit 30 and puts it back as bit 1.
        if (ss >= MM) ss -= MM - 2;
    }
    for (; j < KK + KK - 1; j++) x[j] = 0;
    x[1]++;
    ss = seed & (MM - 1);
    int t = TT - 1;
    // One pass per significant bit of ss, then 69 more with ss at 0: seed 0 takes 69 passes, seed
    // 5 takes 72.
    while (t) {
        // Goes downward so that x[j] is read before a write to x[j + j] can replace it.
        for (j = KK - 1; j > 0; j--) x[j + j] = x[j];
        for (j = KK + KK - 2; j > KK - LL; j -= 2) x[KK + KK - 1 - j] = evenize(x[j]);
        for (j = KK + KK - 2; j >= KK; j--)
            if (is_odd(x[j])) {
                x[j - (KK - LL)] = mod_diff(x[j - (KK - LL)], x[j]);
                x[j - KK] = mod_diff(x[j - KK], x[j]);
            }
        if (is_odd(ss)) {
            for (j = KK; j > 0; j--) x[j] = x[j - 1];
            x[0] = x[KK];
            if (is_odd(x[KK])) x[LL] = mod_diff(x[LL], x[KK]);
        }
        if (ss)
            ss >>= 1;
        else
            t--;
    }
    // The state is stored rotated: x[0..36] go to its end and x[37..99] to its start.
    for (j = 0; j < LL; j++) ran_x_[j + KK - LL] = x[j];
    for (; j < KK; j++) ran_x_[j - LL] = x[j];
}

void KnuthRanArray::ran_array(std::int32_t aa[], int n) {
    TW_ASSERT(n >= KK, "KnuthRandom");
    if (n < KK) return;
    int i = 0;
    int j = 0;
    for (; j < KK; j++) aa[j] = ran_x_[j];
    for (; j < n; j++) aa[j] = mod_diff(aa[j - KK], aa[j - LL]);
    for (; i < LL; i++, j++) ran_x_[i] = mod_diff(aa[j - KK], aa[j - LL]);
    // From i = 37 on, entry j - LL lies past the end of aa, so it is read from ran_x_, where it
    // has just been stored.
    for (; i < KK; i++, j++) ran_x_[i] = mod_diff(aa[j - KK], ran_x_[i - LL]);
}

std::int32_t KnuthRandom::graineDeLHeure(const std::tm& heure) {
    // 1 January 2000 at noon gives the date 20 * 512 + 32 + 1 = 10273 and the time 12 * 2048 =
    // 24576.
    const auto date = static_cast<std::uint32_t>((heure.tm_year + 1900 - 1980) * 512 + (heure.tm_mon + 1) * 32 +
                                                 heure.tm_mday);
    const auto temps = static_cast<std::uint32_t>(heure.tm_hour * 2048 + heure.tm_min * 32 + heure.tm_sec / 2);
    return static_cast<std::int32_t>((date << 16) | (temps & 0xFFFF));
}

KnuthRandom::KnuthRandom(bool graineFixe) { genere(graineFixe ? 0 : graineDeLHorloge(), 0); }

int KnuthRandom::tire(int n) {
    TW_ASSERT(n >= 1, "KnuthRandom");
    if (n < 1) return 0;
    // Once the buffer is used up, its entry 0 seeds the next one; genere records it as graine_, so
    // a later save names the right buffer.
    if (positionInArray_ == MAX_SIZE) genere(premiereValeur_, 0);
    const std::int32_t j = positionInArray_++;
    // Entries below 100 are already in place from ran_start; later ones are computed and stored as
    // they are drawn.
    return (j < KK ? valeurs_[j] : calcule(j)) % n;
}

void KnuthRandom::resemeHorloge() { genere(graineDeLHorloge(), positionInArray_); }

void KnuthRandom::reinitialise() {
    nbDonnes_ = 0;
    genere(graine_, 0);
}

KnuthRandom::Etat KnuthRandom::lit(const std::string& texte) {
    SpacesSeparatedString lecteur(texte);
    Etat etat{};
    etat.position = lecteur.getInt();
    etat.graine = lecteur.getInt();
    etat.nbDonnes = lecteur.getInt();
    if (etat.position < 0 || etat.position > MAX_SIZE)
        throw ErreurDeValeur("Random generator position out of range: " + std::to_string(etat.position));
    if (etat.nbDonnes < 0 || etat.nbDonnes > NB_DONNES_MAX)
        throw ErreurDeValeur("Random generator deal count out of range: " + std::to_string(etat.nbDonnes));
    return etat;
}

void KnuthRandom::verifie(const std::string& texte) { static_cast<void>(lit(texte)); }

void KnuthRandom::load(const std::string& texte) {
    const Etat etat = lit(texte);
    nbDonnes_ = etat.nbDonnes;
    genere(etat.graine, etat.position);
}

std::string KnuthRandom::save() const {
    SpacesSeparatedString ecrivain;
    ecrivain.addInt(positionInArray_);
    ecrivain.addInt(graine_);
    ecrivain.addInt(nbDonnes_);
    return ecrivain.toString();
}

void KnuthRandom::genere(std::int32_t graine, std::int32_t position) {
    KnuthRanArray etat;
    etat.ran_start(graine);
    premiereValeur_ = etat.ran_x()[0];
    graine_ = graine;
    // ran_array goes on where its last call stopped and leaves the next 100 entries in ran_x, so
    // whole batches bring ran_x to the 100 entries just before the position.
    const std::int32_t passees = position - KK >= KK ? position - KK : 0;
    // Position 1000 skips 900 entries, so ran_x holds 900 to 999; position 150 skips none, and the
    // last loop computes 100 to 149.
    passe(etat, passees);
    for (int i = 0; i < KK; ++i) valeurs_[(passees + i) & MASQUE_RECENTS] = etat.ran_x()[i];
    for (std::int32_t j = passees + KK; j < position; ++j) calcule(j);
    positionInArray_ = position;
}

void KnuthRandom::passe(KnuthRanArray& etat, std::int32_t combien) {
    constexpr int LOT = 1024;
    std::int32_t lot[2 * LOT];
    // Batches of LOT while two remain, then the rest at once: each holds the 100 ran_array needs.
    while (combien > 0) {
        // 1100 entries are taken in one call, since 1024 first would leave 76, too few for
        // ran_array.
        const int n = combien >= 2 * LOT ? LOT : combien;
        etat.ran_array(lot, n);
        combien -= n;
    }
}
