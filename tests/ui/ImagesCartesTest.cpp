#include <gtest/gtest.h>

#include "rules/Carte.h"
#include "ui/ImagesCartes.h"
#include "ui/cartes/ContourDeCarte.h"

// On a screen of higher density (a laptop at 150 or 200 %) the pictures are drawn with that many
// more pixels and show at the same size: sharp, never a small picture stretched by the screen.
TEST(ImagesCartes, SurUnEcranDenseLesImagesOntPlusDePixelsPourLaMemeTaille) {
    ImagesCartes& images = ImagesCartes::instance();
    const Carte& asDeCoeur = Carte::parTag(Carte::NB_CARTES - 1);
    struct Cas {
        double echelle, dpr;
    };
    for (const Cas cas : {Cas{1.0, 1.0}, Cas{1.0, 2.0}, Cas{1.25, 1.5}, Cas{0.8, 2.0}}) {
        SCOPED_TRACE(testing::Message() << "echelle " << cas.echelle << ", dpr " << cas.dpr);
        const QPixmap& face = images.face(asDeCoeur, cas.echelle, cas.dpr);
        EXPECT_DOUBLE_EQ(face.devicePixelRatio(), cas.dpr);
        EXPECT_NEAR(face.width(), TAILLE_CARTE.width() * cas.echelle * cas.dpr, 1.0);
        EXPECT_NEAR(face.height(), TAILLE_CARTE.height() * cas.echelle * cas.dpr, 1.0);
        EXPECT_NEAR(face.deviceIndependentSize().width(), TAILLE_CARTE.width() * cas.echelle, 1.0);

        const QPixmap& dos = images.dos(cas.echelle, cas.dpr);
        EXPECT_DOUBLE_EQ(dos.devicePixelRatio(), cas.dpr);
        EXPECT_NEAR(dos.deviceIndependentSize().height(), TAILLE_CARTE.height() * cas.echelle, 1.0);

        const QPixmap& glyphe = images.glypheAtout(3, cas.echelle, cas.dpr);
        EXPECT_DOUBLE_EQ(glyphe.devicePixelRatio(), cas.dpr);
        EXPECT_NEAR(glyphe.deviceIndependentSize().width(), 17 * cas.echelle, 1.0);
    }
}

// The hands of a finished deal are shown as miniatures while the table shows its cards at its own
// scale: each kind keeps its pictures, so a paint of both draws neither again.
TEST(ImagesCartes, LesMiniaturesGardentLeurEchelleAcoteDeCelleDeLaTable) {
    ImagesCartes& images = ImagesCartes::instance();
    const Carte& roiDePique = Carte::parTag(2 * 9 + (Carte::Roi - Carte::Six));
    const double echelleTable = 1.3, echelleMiniature = 1.3 * 28 / 96, dpr = 1.5;

    const qint64 face = images.face(roiDePique, echelleTable, dpr).cacheKey();
    const QPixmap& miniature = images.miniature(roiDePique, echelleMiniature, dpr);
    EXPECT_DOUBLE_EQ(miniature.devicePixelRatio(), dpr);
    EXPECT_NEAR(miniature.deviceIndependentSize().height(), TAILLE_CARTE.height() * echelleMiniature, 1.0);
    const qint64 cleMiniature = miniature.cacheKey();

    EXPECT_EQ(images.face(roiDePique, echelleTable, dpr).cacheKey(), face);
    EXPECT_EQ(images.miniature(roiDePique, echelleMiniature, dpr).cacheKey(), cleMiniature);
}
