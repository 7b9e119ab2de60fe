#include "ui/cartes/Miniature.h"

#include "ui/cartes/ContourDeCarte.h"
#include "ui/cartes/Enseignes.h"
#include "ui/cartes/TexteAjuste.h"
#include "ui/cartes/Toile.h"
#include "rules/Carte.h"

namespace {

const QColor PAPIER(0xff, 0xfe, 0xf9);
// In the units of the classic card, 71 x 96: the rank fills the upper half, the symbol the lower.
const QRectF BOITE_DU_RANG(6, 8, 59, 40);
const QRectF BOITE_DU_SYMBOLE(17.5, 54, 36, 34);

}  // namespace

QImage dessineMiniature(const StyleDessine& style, const Carte& carte, double echelle) {
    Toile toile(TAILLE_CARTE, echelle);
    QPainter& p = toile.peintre();
    dessineCarteVierge(p, PAPIER);
    dessineTexteAjuste(p, style.rangs[carte.getPosition() - Carte::Six], BOITE_DU_RANG, style.encres[carte.getCouleur()]);
    dessineEnseigne(p, style, carte.getCouleur(), BOITE_DU_SYMBOLE);
    return toile.image();
}
