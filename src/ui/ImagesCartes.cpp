/*
 * Serves card pictures by two routes. At scale and density 1, charge() reads the style's files
 * once and keeps them, with a drawing for each file that fails; at other values dessinee() draws
 * on demand and caches. Miniatures are drawn at every scale, in a cache of their own. Changing the
 * style empties both caches and makes the next classic request read the files again.
 */
#include "ui/ImagesCartes.h"

#include <QFile>
#include <QImage>
#include <cmath>

#include "ui/cartes/BoutonsAtout.h"
#include "ui/cartes/ContourDeCarte.h"
#include "ui/cartes/Dos.h"
#include "ui/cartes/Face.h"
#include "ui/cartes/Miniature.h"
#include "ui/cartes/StyleDessine.h"
#include "ui/Ressources.h"

namespace {

// The drawings of a style; Cartes/ itself, outside the four styles, shows the French ones.
const StyleDessine& dessinDuStyle(StyleCartes style) {
    const auto valeur = static_cast<std::size_t>(style);
    return stylesDessines()[valeur < stylesDessines().size() ? valeur : 0];
}

// Scales come out of divisions, so a tiny difference such as 1.0004 still counts as classic and
// uses the files.
bool estClassique(double echelle) { return std::abs(echelle - 1.0) < 1e-3; }

}  // namespace

ImagesCartes& ImagesCartes::instance() {
    static ImagesCartes images;
    return images;
}

QString ImagesCartes::dossier(StyleCartes style) {
    static const char* const dossiers[] = {"Fra/", "Ger/", "Fun/", "XXX/"};
    const auto valeur = static_cast<unsigned>(style);
    return ressources::dossierCartes() + QLatin1Char('/') +
           (valeur < 4 ? QString::fromLatin1(dossiers[valeur]) : QString());
}

void ImagesCartes::setStyle(StyleCartes style) {
    style_ = style;
    charge_ = false;
    // The cache keys do not include the style, so drawings of the former one would still be found
    // without this.
    dessinees_.pixmaps.clear();
    miniatures_.pixmaps.clear();
}

QPixmap ImagesCartes::lit(const QString& fichier, Sorte sorte, int numero) {
    const QString chemin = dossier(style_) + fichier;
    QImage image;
    if (QFile::exists(chemin) && image.load(chemin)) return QPixmap::fromImage(image);
    // One failed file is enough to make imagesTrouvees() false for the whole set.
    trouvees_ = false;
    return dessinee(dessinees_, sorte, numero, 1.0, 1.0);
}

void ImagesCartes::charge() {
    if (charge_) return;
    charge_ = true;
    // Set before the first lit(), which can only turn it to false.
    trouvees_ = true;
    const QSize taille = TAILLE_CARTE;
    for (unsigned tag = 0; tag < Carte::NB_CARTES; ++tag) {
        const Carte& carte = Carte::parTag(tag);
        // Files of another size are brought to the card size, even at the cost of their
        // proportions; the button glyphs below keep the size they have.
        faces_[tag] = lit(QString::fromStdString(carte.getIdentifiant()) + QStringLiteral(".bmp"), Face, int(tag))
                          .scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    dos_ = lit(QStringLiteral("back.bmp"), Dos, 0).scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int mode = 1; mode <= NB_MODES; ++mode)
        glyphes_[mode] = lit(QString::number(mode) + QStringLiteral("_btn.bmp"), Glyphe, mode);
}

const QPixmap& ImagesCartes::dessinee(Dessins& dessins, Sorte sorte, int numero, double echelle, double dpr) {
    // A cache holds one scale and density at a time, so a change of either drops all its pictures.
    // References handed out earlier then no longer hold: a caller that keeps a picture must copy
    // the QPixmap.
    if (echelle != dessins.echelle || dpr != dessins.dpr) {
        dessins.pixmaps.clear();
        dessins.echelle = echelle;
        dessins.dpr = dpr;
    }
    // Kinds stay apart as long as numero is below 64: the back is 64, the glyph of mode 5 is 2 *
    // 64 + 5 = 133.
    const int cle = sorte * 64 + numero;
    if (const auto it = dessins.pixmaps.constFind(cle); it != dessins.pixmaps.constEnd()) return *it;
    const StyleDessine& dessin = dessinDuStyle(style_);
    QImage image;
    const double pixels = echelle * dpr;
    switch (sorte) {
        case Face: image = dessineFace(dessin, Carte::parTag(numero), pixels); break;
        case Dos: image = dessineDos(dessin, pixels); break;
        case Glyphe: image = dessineBouton(dessin, static_cast<Atout>(numero), pixels); break;
        case Miniature: image = dessineMiniature(dessin, Carte::parTag(numero), pixels); break;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // At scale 1.5 and density 2 the picture is drawn at 3 times the classic size; the ratio set
    // here makes it show at 1.5.
    pixmap.setDevicePixelRatio(dpr);
    return *dessins.pixmaps.insert(cle, pixmap);
}

const QPixmap& ImagesCartes::face(const Carte& carte, double echelle, double dpr) {
    if (!estClassique(echelle) || !estClassique(dpr)) return dessinee(dessinees_, Face, int(carte.getTag()), echelle, dpr);
    charge();
    return faces_[carte.getTag()];
}

const QPixmap& ImagesCartes::dos(double echelle, double dpr) {
    if (!estClassique(echelle) || !estClassique(dpr)) return dessinee(dessinees_, Dos, 0, echelle, dpr);
    charge();
    return dos_;
}

const QPixmap& ImagesCartes::glypheAtout(int mode, double echelle, double dpr) {
    // An unknown mode shows the glyph of mode 1; entry 0 of glyphes_ is never filled.
    const int m = mode >= 1 && mode <= NB_MODES ? mode : 1;
    if (!estClassique(echelle) || !estClassique(dpr)) return dessinee(dessinees_, Glyphe, m, echelle, dpr);
    charge();
    return glyphes_[m];
}

const QPixmap& ImagesCartes::miniature(const Carte& carte, double echelle, double dpr) {
    return dessinee(miniatures_, Miniature, int(carte.getTag()), echelle, dpr);
}
