// The layout check: in the three languages and at the smallest, the classic and a full-HD size,
// a deal is played against the computer with the longest name a user can type and the variant
// with the most trump buttons; at every step every text fits its box, no two parts of the table
// overlap, no card covers a name or the pile's hint line, and no hint covers a button to click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ai/AI_Joueur.h"
#include "platform/TableDesTextes.h"
#include "players/FabriqueDeJoueurs.h"
#include "support/PartieDeQuatreHumains.h"
#include "ui/ConseilFlottant.h"
#include "ui/Langue.h"
#include "ui/TFormOptionsDuJoueur.h"
#include "ui/Texte.h"
#include "ui/VueCartesRamassees.h"
#include "ui/VueMainsDeLaDonne.h"
#include "ui/VuePanelJoueur.h"
#include "ui/VueTable.h"
#include "ui/VueTasCentral.h"

namespace {

// As long as the player options dialog lets a name be, in wide letters of several scripts' kinds.
const char* const NOM_LE_PLUS_LONG = "Zoé Müller-Wüest";


struct Taille {
    const char* nom;
    QSize zone;
};
// The full-HD screen less the menu bar.
const Taille TAILLES[] = {{"minimum", Echelle::TAILLE_MINIMUM}, {"classique", Echelle::TAILLE_CLASSIQUE},
                          {"1920x1080", QSize(1920, 1080 - 30)}};
const char* const LANGUES[] = {"FRA", "DEU", "ENU"};

// The rectangle of a widget in the coordinates of repere, which must be one of its ancestors for
// mapTo to work.
QRect dans(const QWidget* widget, const QWidget* repere) {
    return QRect(widget->mapTo(repere, QPoint(0, 0)), widget->size());
}

// Screen coordinates let two widgets be compared whatever their parents are.
QRect global(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

QString sansEsperluette(QString texte) { return texte.remove(QLatin1Char('&')); }

// Gathers the faults of one game or one layout instead of stopping at the first; the test turns
// them into failures at its end.
class Releve {
public:
    explicit Releve(std::string contexte) : contexte_(std::move(contexte)) {}
    void si(bool faute, const std::string& quoi) {
        // The same fault can come back at each step of a deal, so after 20 entries the rest are
        // dropped; the list stays non-empty and the test still fails.
        if (faute && fautes_.size() < 20) fautes_.push_back(contexte_ + ": " + quoi);
    }
    void setEtape(const std::string& etape) { etape_ = etape; }
    const std::vector<std::string>& fautes() const { return fautes_; }
    std::string ou() const { return etape_; }

private:
    std::string contexte_;
    std::string etape_;
    std::vector<std::string> fautes_;
};

std::string s(const QString& texte) { return texte.toStdString(); }

// A single line of text in its label, or wrapped lines within the label's height.
void texteTient(Releve& releve, const QLabel* label, const std::string& quoi) {
    // isVisible is also false when an ancestor is hidden, so nothing is measured unless the table
    // itself has been shown.
    if (!label->isVisible() || label->text().isEmpty()) return;
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        // The rectangle is far taller than any label, so only the width limits the wrapping and
        // the result is the height the text really needs.
        const int hauteur =
            fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text()).height();
        releve.si(hauteur > label->height(), quoi + " wraps higher than its box: " + s(label->text()));
        // Wrapping breaks between words, so a single long word can stick out sideways while the
        // height still fits.
        for (const QString& mot : label->text().split(QLatin1Char(' ')))
            releve.si(fm.horizontalAdvance(mot) > label->width(), quoi + " has a word wider than its box: " + s(mot));
        return;
    }
    releve.si(fm.horizontalAdvance(label->text()) > label->width(), quoi + " is cut: " + s(label->text()));
    // One pixel of excess is tolerated: a font 15 high passes in a label of 14 and fails in one of
    // 13.
    releve.si(fm.height() > label->height() + 1, quoi + " is cut in height: " + s(label->text()));
}

void boutonTient(Releve& releve, const QAbstractButton* bouton, const std::string& quoi) {
    if (!bouton->isVisible() || bouton->text().isEmpty()) return;
    const QString texte = sansEsperluette(bouton->text());
    // Four pixels are kept for the button's edges: a text 46 wide passes in a button of 50 and
    // fails in one of 49. The ampersand marks a shortcut and takes no width.
    releve.si(QFontMetrics(bouton->font()).horizontalAdvance(texte) + 4 > bouton->width(), quoi + " is cut: " + s(texte));
}

void aucunChevauchement(Releve& releve, const std::vector<std::pair<std::string, QRect>>& parties) {
    // Each pair is compared once, since j starts after i. Rectangles that merely touch do not
    // intersect, so parts may lie edge to edge.
    for (std::size_t i = 0; i < parties.size(); ++i)
        for (std::size_t j = i + 1; j < parties.size(); ++j)
            releve.si(parties[i].second.intersects(parties[j].second), parties[i].first + " overlaps " + parties[j].first);
}

// Works in the panel's own coordinates. The panel must already have a model, which verifie tests
// before calling.
void verifiePanel(Releve& releve, VuePanelJoueur* vue, int siege) {
    const std::string panel = "panel " + std::to_string(siege);
    texteTient(releve, vue->labelNom(), panel + " name");
    const QRect nom = dans(vue->labelNom(), vue);
    const PanelDeJoueur& modele = *vue->modele();
    const Echelle& echelle = vue->echelle();
    // The model places its cards relative to the card zone and in unscaled units, so each position
    // is scaled and then shifted by the zone's corner.
    const QPoint zone = vue->zoneCartes()->geometry().topLeft();
    for (const auto& placee : modele.cartesPlacees()) {
        const QRect carte(zone + echelle.point(placee.left, placee.top), echelle.carte());
        releve.si(carte.intersects(nom), panel + ": a card covers the name");
        releve.si(!vue->rect().contains(carte), panel + ": a card leaves the panel");
    }
    for (int i = 0; i < vue->nbBoutonsAtout(); ++i) {
        // A hidden button keeps its geometry, which would give false overlaps if it were measured.
        if (!vue->boutonAtout(i)->isVisible()) continue;
        releve.si(dans(vue->boutonAtout(i), vue).intersects(nom), panel + ": a trump button covers the name");
        releve.si(!vue->rect().contains(dans(vue->boutonAtout(i), vue)), panel + ": a trump button leaves the panel");
    }
    if (vue->boutonChibre()->isVisible()) {
        releve.si(dans(vue->boutonChibre(), vue).intersects(nom), panel + ": the chibre button covers the name");
        boutonTient(releve, vue->boutonChibre(), panel + " chibre button");
    }
    boutonTient(releve, vue->boutonAction(), panel + " action button");
}

// The hint of each trump button, as the user hovering it before his click sees it.
void verifieConseils(Releve& releve, VuePanelJoueur* vue) {
    if (!vue->boutonChibre()->isVisible()) return;
    // Looked up once for all the buttons. If there is none, the first turn of the loop records the
    // fault and returns before the pointer is used.
    auto* conseil = vue->findChild<ConseilFlottant*>();
    for (int i = 0; i < vue->nbBoutonsAtout(); ++i) {
        QToolButton* bouton = vue->boutonAtout(i);
        QHelpEvent survol(QEvent::ToolTip, QPoint(3, 3), bouton->mapToGlobal(QPoint(3, 3)));
        // sendEvent delivers the event before it returns, so the hint's visibility can be read
        // straight away without running the event loop.
        QApplication::sendEvent(bouton, &survol);
        releve.si(!conseil || !conseil->isVisible(), "the hint of trump button " + std::to_string(i) + " does not show");
        if (!conseil) return;
        // The hovered button is itself among the targets: its hint must leave it free to be
        // clicked too.
        std::vector<QWidget*> cibles{vue->boutonChibre(), vue->boutonAction()};
        for (int j = 0; j < vue->nbBoutonsAtout(); ++j) cibles.push_back(vue->boutonAtout(j));
        for (QWidget* cible : cibles)
            releve.si(cible->isVisible() && global(conseil).intersects(global(cible)),
                      "the hint of trump button " + std::to_string(i) + " covers a button");
        QEvent depart(QEvent::Leave);
        // The pointer leaves this button before the next one is hovered, as it would with a real
        // mouse.
        QApplication::sendEvent(bouton, &depart);
    }
}

// Every text of the hands of a deal on one line in its box, no card over a text or outside.
void verifieMains(Releve& releve, const VueMainsDeLaDonne& mains) {
    std::vector<QRect> textes;
    for (int i = 0; i < mains.nbTextes(); ++i) {
        // An empty text is left out of the list too, so its rectangle can neither overlap another
        // text nor be covered by a card.
        if (mains.texte(i).isEmpty()) continue;
        const QRect rect = mains.rectTexte(i);
        textes.push_back(rect);
        releve.si(QFontMetrics(mains.police(i)).horizontalAdvance(mains.texte(i)) > rect.width(),
                  "a text of the hands of the deal is cut: " + s(mains.texte(i)));
        releve.si(!mains.rect().contains(rect), "a text of the hands of the deal leaves its box");
    }
    for (std::size_t i = 0; i < textes.size(); ++i)
        for (std::size_t j = i + 1; j < textes.size(); ++j)
            releve.si(textes[i].intersects(textes[j]), "two texts of the hands of the deal overlap");
    for (int rang = 0; rang < 4; ++rang) {
        // The positions below are asked for nine cards whatever the hand holds, so a short or
        // overfull hand has to be reported here.
        releve.si(mains.mains()[rang].cartes.size() != 9, "a hand of the deal has not its nine cards");
        for (int indice = 0; indice < 9; ++indice) {
            const QRect carte = mains.rectCarte(rang, indice);
            releve.si(!mains.rect().contains(carte), "a card of the hands of the deal leaves its box");
            for (const QRect& texte : textes)
                releve.si(carte.intersects(texte), "a card of the hands of the deal covers a text");
        }
    }
}

// Checks one still picture of the table. Visible parts are collected first and compared in pairs
// once the list is complete; the contents of the panels, score boxes, hands and pile are measured
// separately, each in its own coordinates.
void verifie(Releve& releve, VueTable& vue) {
    std::vector<std::pair<std::string, QRect>> parties;
    const auto ajoute = [&](const std::string& nom, const QWidget* w) {
        // A hidden part takes no room: it is neither compared with the others nor required to lie
        // inside the table.
        if (!w->isVisible()) return;
        parties.emplace_back(nom, w->geometry());
        releve.si(!vue.rect().contains(w->geometry()), nom + " leaves the table");
    };
    for (int siege = 0; siege < 4; ++siege) {
        ajoute("panel " + std::to_string(siege), vue.vuePanel(siege));
        // A seat may have no model yet, and verifiePanel dereferences it.
        if (vue.vuePanel(siege)->modele()) verifiePanel(releve, vue.vuePanel(siege), siege);
    }
    ajoute("pile", vue.vueTas());
    for (int equipe = 0; equipe < 2; ++equipe) {
        VueCartesRamassees* boite = vue.vueRamassees(equipe);
        ajoute("score box " + std::to_string(equipe), boite);
        // The lines are measured even while the score box is hidden, unlike the labels, which
        // texteTient skips.
        for (int i = 0; i < PanelDeCartesRamassees::NB_LIBELLES; ++i)
            releve.si(QFontMetrics(boite->police(i)).horizontalAdvance(boite->ligne(i)) > boite->rectLigne(i).width(),
                      "score box line is cut: " + s(boite->ligne(i)));
    }
    ajoute("status line", vue.labelEtat());
    texteTient(releve, vue.labelEtat(), "status line");
    ajoute("advice line", vue.labelConseil());
    texteTient(releve, vue.labelConseil(), "advice line");
    for (int i = 0; i < VueTable::NB_HISTORIQUE; ++i) {
        ajoute("history line " + std::to_string(i), vue.labelHistorique(i));
        texteTient(releve, vue.labelHistorique(i), "history line " + std::to_string(i));
    }

    ajoute("hands of the deal", vue.vueMains());
    // The box of the hands is visible during part of the game only; its texts and cards are
    // checked just then.
    if (vue.vueMains()->isVisible()) verifieMains(releve, *vue.vueMains());
    aucunChevauchement(releve, parties);

    VueTasCentral* tas = vue.vueTas();
    const QString indication = tas->texteBandeau();
    releve.si(QFontMetrics(tas->policeLabelAtout()).horizontalAdvance(indication) > tas->rectLabelAtout().width(),
              "the pile's hint line is cut: " + s(indication));
    // The four card places are checked whether or not a card lies there, so a clash shows up
    // before the trick is full.
    for (int siege = 0; siege < 4; ++siege) {
        const QRect carte(tas->coinDeCarte(siege), tas->echelle().carte());
        releve.si(carte.intersects(tas->rectLabelAtout()), "a trick card covers the pile's hint line");
        releve.si(!tas->rect().contains(carte), "a trick card leaves the pile");
    }
}

class DispositionTest : public ::testing::Test {
protected:
    // The computer players are made by the registered factory, so it has to be in place before a
    // game starts.
    void SetUp() override { enregistreFabrique(OptionsDuJoueur::AI, creeAIJoueur); }
    void TearDown() override {
        enregistreFabrique(OptionsDuJoueur::AI, precedente_);
        // The loaded language outlives the test, so the tests that follow would otherwise run in
        // the last one tried.
        langue::charge(QStringLiteral("FRA"));
    }

private:
    // Initialised when the fixture is built, which comes before SetUp: it therefore holds the
    // factory that was registered before creeAIJoueur replaced it.
    const FabriqueJoueur precedente_ = fabriquePour(OptionsDuJoueur::AI);
};

}  // namespace

TEST_F(DispositionTest, ToutTientEtRienNeSeChevaucheDansLesTroisLanguesATroisTailles) {
    // Keeps the constant honest: the name has 16 characters but 19 bytes in UTF-8, so it is
    // converted before it is counted. If the dialog's limit changes, the test stops here instead
    // of measuring a name that is too short.
    ASSERT_EQ(QString::fromUtf8(NOM_LE_PLUS_LONG).size(), TFormOptionsDuJoueur::LONGUEUR_NOM_MAX);
    for (const char* code : LANGUES) {
        // Loaded before the table view and the players' names are made, since both take their
        // texts from the current language.
        ASSERT_TRUE(langue::charge(QString::fromLatin1(code)));
        for (const Taille& taille : TAILLES) {
            Releve releve(std::string(code) + " " + taille.nom);
            PartieDeQuatreHumains partie(11);
            partie.plateforme.reponses = {false};
            VueTable vue;
            vue.resize(taille.zone);
            vue.setConseilsDuMaitre(true);
            vue.setTable(&partie.table);
            vue.show();
            OptionsDePartie options;
            options.setTypeChibre(3);  // seven trump modes
            const auto ordinateur = [](int id) {
                return OptionsDuJoueur(texte(id), true, 1, false, OptionsDuJoueur::AI, 0);
            };
            // One user with the longest name against three computer players, whose names come from
            // the text table.
            partie.demarre(options, {OptionsDuJoueur(depuisQt(QString::fromUtf8(NOM_LE_PLUS_LONG)), true, 1, false,
                                                     OptionsDuJoueur::Humain, 2),
                                     ordinateur(2816), ordinateur(3584), ordinateur(2817)});
            // The test's table lays its panels out for itself: the view lays them out again.
            vue.resize(taille.zone + QSize(1, 1));
            // Qt sends no resize event for an unchanged size, so the view goes one pixel larger
            // and back to be laid out again.
            vue.resize(taille.zone);
            ASSERT_EQ(vue.echelle(), Echelle::pour(taille.zone));
            // The longest texts the history and status can hold, with the longest names.
            const std::string nom = depuisQt(QString::fromUtf8(NOM_LE_PLUS_LONG));
            for (const int id : {3340, 3337, 3339}) partie.table.afficheMessage(formate(id, nom, nom), ModeRejeu::Chargement);

            int etat = -1;
            bool conseilsVus = false;
            bool dernierPliVu = false;
            bool mainsVues = false;
            // The bound keeps a stalled deal from looping for ever; the expectation on
            // compteurDonnes after the loop then fails.
            for (int garde = 0; garde < 400000; ++garde) {
                // The first deal is over and the table waits for the next one to be dealt.
                if (partie.table.compteurDonnes() >= 1 && partie.table.etatJeu() == EvenementDeJeu::AttendDistribue1)
                    break;
                const bool agi = partie.agit();
                // When there was nothing to do for a user, time moves on instead, so that the
                // computer players and the delays can progress.
                if (!agi) partie.plateforme.avance(1);
                // Most turns change nothing and would repeat a costly check. A picture is checked
                // after each action and each change of state.
                if (!agi && partie.table.etatJeu() == etat) continue;
                etat = partie.table.etatJeu();
                verifie(releve, vue);
                // Remembers that the hands were seen at least once, since they may be hidden again
                // by the time the loop ends.
                mainsVues = mainsVues || vue.vueMains()->isVisible();
                // The last trick, named after its winner in the pile's hint line.
                if (!dernierPliVu && etat == EvenementDeJeu::Tour2_AttendCarte1 && vue.montreDernierPli()) {
                    verifie(releve, vue);
                    // The pile goes back to the current trick before the game continues.
                    vue.vueTas()->cachePli();
                    dernierPliVu = true;
                }
                // The hints are tried once per game, at the first step where the chibre button of
                // the user's panel is visible.
                if (!conseilsVus && vue.vuePanel(0)->boutonChibre()->isVisible()) {
                    verifieConseils(releve, vue.vuePanel(0));
                    conseilsVus = true;
                }
            }
            EXPECT_GE(partie.table.compteurDonnes(), 1) << code << " " << taille.nom << ": the deal was played";
            // This flag and the next prove that the special views really came up; without them a
            // view that never appears would pass unnoticed.
            EXPECT_TRUE(dernierPliVu) << code << " " << taille.nom;
            EXPECT_TRUE(mainsVues) << code << " " << taille.nom << ": the hands of the first deal were shown";
            for (const std::string& faute : releve.fautes()) ADD_FAILURE() << faute;
            // The view lets go of the table before both are destroyed at the end of this turn.
            vue.setTable(nullptr);
        }
    }
}

// A game of four users at one computer (a network game's file opened at the host puts every
// remote user at this table): two users' panels share each column and still do not overlap.
TEST_F(DispositionTest, QuatreUtilisateursAUnOrdinateurNeSeChevauchentPas) {
    for (const Taille& taille : TAILLES) {
        Releve releve(std::string("four users ") + taille.nom);
        PartieDeQuatreHumains partie(12);
        partie.plateforme.reponses = {false};
        VueTable vue;
        vue.resize(taille.zone);
        vue.setTable(&partie.table);
        vue.show();
        partie.demarre(OptionsDePartie());
        vue.resize(taille.zone + QSize(1, 1));
        vue.resize(taille.zone);
        int etat = -1;
        // Same stepping as in the test above, without the hints and the last trick: act or advance
        // the clock, then check when something has changed.
        for (int garde = 0; garde < 400000; ++garde) {
            if (partie.table.compteurDonnes() >= 1 && partie.table.etatJeu() == EvenementDeJeu::AttendDistribue1) break;
            const bool agi = partie.agit();
            if (!agi) partie.plateforme.avance(1);
            if (!agi && partie.table.etatJeu() == etat) continue;
            etat = partie.table.etatJeu();
            verifie(releve, vue);
        }
        EXPECT_GE(partie.table.compteurDonnes(), 1) << taille.nom << ": the deal was played";
        // Run after the deal, this also requires each of the four seats to have a model.
        for (int siege = 0; siege < 4; ++siege) EXPECT_TRUE(vue.vuePanel(siege)->modele()->estComplet());
        for (const std::string& faute : releve.fautes()) ADD_FAILURE() << faute;
        vue.setTable(nullptr);
    }
}

// The coach's longest list, with the longest name and card names, fits the hands' box in every
// language at every size, the hands in their place below it.
TEST_F(DispositionTest, LaListeLaPlusLongueDuCoachTientDansLaBoiteDesMains) {
    for (const char* code : LANGUES) {
        ASSERT_TRUE(langue::charge(QString::fromLatin1(code)));
        QString carteLaPlusLongue;
        // The 36 tags cover the whole pack. Length is counted in characters, and the first of
        // several equally long names is kept.
        for (unsigned tag = 0; tag < 36; ++tag) {
            const QString nom = qtexte(Carte::parTag(tag).getNom());
            if (nom.size() > carteLaPlusLongue.size()) carteLaPlusLongue = nom;
        }
        const std::string carte = depuisQt(carteLaPlusLongue);
        // The list comes to eight lines: a heading, three pairs of a play and its card, and a
        // closing line.
        QStringList lignes{qtexte(3973)};
        for (int k = 0; k < 3; ++k)
            lignes << qtexte(formate(3974, 9, depuisQt(QString::fromUtf8(NOM_LE_PLUS_LONG)), carte, 1799))
                   << qtexte(formate(3975, carte));
        lignes << qtexte(formate(3976, 17));
        std::array<VueMainsDeLaDonne::Main, 4> mains;
        for (int rang = 0; rang < 4; ++rang) {
            mains[rang].nom = QString::fromUtf8(NOM_LE_PLUS_LONG);
            // Hands 0 and 2 carry points, up to 257 * 7 = 1799; hands 1 and 3 get an empty text,
            // which verifieMains skips.
            mains[rang].points = rang % 2 ? QString() : qtexte(formate(3956, 257 * 7, 170 * 7));
            // Hand 2 gets tags 18 to 26, for example. The four hands share the 36 cards without a
            // duplicate, which gives the nine cards each that verifieMains expects.
            for (unsigned tag = 0; tag < 9; ++tag) mains[rang].cartes.insert(Carte::parTag(9 * rang + tag));
        }
        for (const Taille& taille : TAILLES) {
            Releve releve(std::string(code) + " " + taille.nom);
            VueMainsDeLaDonne vue;
            vue.montre(qtexte(formate(3966, 12, 257 * 7, 0)), mains, lignes);
            const Echelle echelle = Echelle::pour(taille.zone);
            const QSize classique = echelle.classique(taille.zone);
            const int w = classique.width(), h = classique.height();
            // The coach's height is taken off the top and added to the height, so the bottom edge
            // stays put. With h = 600 and a coach of 90, the box runs from 80 to 370; without a
            // coach it would run from 170 to 370.
            vue.place(QRect(w / 3, h / 3 - 30 - vue.hauteurDuCoach(), w / 3, h / 3 + vue.hauteurDuCoach()), echelle);
            // The view is never shown here; verifieMains reads positions and fonts and does not
            // depend on visibility.
            verifieMains(releve, vue);
            for (const std::string& faute : releve.fautes()) ADD_FAILURE() << faute;
        }
    }
}
