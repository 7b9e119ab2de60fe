/*
 * Turns one player's panel model into live widgets: trump buttons, the hand, an action button, an
 * information list and, in a network game, a chat page. lie() attaches a model, builds the
 * controls that depend on it and installs its `changement` hook. User actions then go to the
 * model, each under an AppelAuJeu object, and the hook leads to rafraichit(), which copies the
 * model's state into the widgets and places them. place() supplies the scale, and delie() empties
 * the hook before the model is let go.
 */
#include "ui/VuePanelJoueur.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/PanelDeJoueur.h"
#include "models/DimensionsCarte.h"
#include "ui/ConseilFlottant.h"
#include "ui/ImagesCartes.h"
#include "platform/AppelAuJeu.h"
#include "ui/Texte.h"
#include "ui/VueTasCentral.h"

namespace {

// The last rule overrides the plain disabled one, so the chosen trump stays golden when the
// buttons are disabled.
const char* const STYLE_BOUTON_ATOUT =
    "QToolButton { background: #f6f1df; border: 1px solid #5d5a4c; border-radius: 3px; padding: 0; }"
    "QToolButton:hover { background: #fffbe8; border-color: #c79a1b; }"
    "QToolButton:checked { background: #f2c43d; border: 1px solid #7a5a00; }"
    "QToolButton:disabled { background: #c9c5b4; color: #77736a; }"
    "QToolButton:checked:disabled { background: #d9b347; }";

// The font size is the table's, filled in at each scale.
const char* const STYLE_BOUTON_ACTION =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff7d6, stop:1 #e9cf78);"
    " border: 1px solid #7a5a00; border-radius: 5px; font-size: %1px; font-weight: bold; padding: 0; }"
    "QPushButton:hover { background: #fff2b8; }"
    "QPushButton:pressed { background: #d9b347; }"
    "QPushButton:disabled { background: rgba(255,255,255,40); color: rgba(255,255,255,110);"
    " border-color: rgba(255,255,255,60); font-weight: normal; }";

// No font is given here: appliquePolices() adds a rule with the size for the current scale.
const char* const STYLE_LISTE =
    "QPlainTextEdit { background: rgba(250, 248, 238, 235); color: #1d2a1f; border: 1px solid #0a401c;"
    " border-radius: 4px; padding: 2px; }";

}  // namespace

// ---- ZoneSurlignable ----

void ZoneSurlignable::setSurligne(bool surligne) {
    // rafraichit() passes the state at each refresh; leaving early when it is unchanged spares a
    // repaint.
    if (surligne == surligne_) return;
    surligne_ = surligne;
    update();
}

// Highlighted: a warm light with a sunken edge, the waiting area stands out of the felt.
void ZoneSurlignable::paintEvent(QPaintEvent*) {
    // Without the highlight nothing is painted, and the panel's own background shows.
    if (!surligne_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xf2, 0xc4, 0x3d, 220), 2));
    p.setBrush(QColor(0xf2, 0xc4, 0x3d, 70));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

// ---- VueZoneCartes ----

// The hand has no tool tip: it would lie over the status line and the table. How to play a
// card is told in the information list while it is empty.
VueZoneCartes::VueZoneCartes(QWidget* parent) : ZoneSurlignable(parent) { setMouseTracking(true); }

// The highlight is painted first so that the cards lie over it. The cards follow in the model's
// order, a later one covering part of an earlier one where they overlap.
void VueZoneCartes::paintEvent(QPaintEvent* event) {
    ZoneSurlignable::paintEvent(event);
    if (!panel_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ImagesCartes& images = ImagesCartes::instance();
    const double f = echelle_.facteur();
    const double dpr = devicePixelRatioF();
    for (const auto& placee : panel_->cartesPlacees()) {
        const QPoint coin = echelle_.point(placee.left, placee.top);
        p.setPen(Qt::NoPen);
        // The selected card gets a darker shadow, 90 against 50, and so seems to stand higher.
        p.setBrush(QColor(0, 0, 0, placee.carte == panel_->carteSelectionnee() ? 90 : 50));
        p.drawRoundedRect(QRectF(QPointF(coin) + QPointF(2 * f, 2 * f), echelle_.carte()), 5 * f, 5 * f);
        p.drawPixmap(coin, placee.faceVisible ? images.face(*placee.carte, f, dpr) : images.dos(f, dpr));
        // Compared by address: the advised card must be the model's own object, as an equal copy
        // elsewhere would not be framed.
        if (placee.carte != carteConseillee_) continue;
        // The cards laid after it cover its right part: its left strip stays framed.
        p.setPen(QPen(QColor(0x1e, 0x88, 0xe5), 3 * f));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(coin, echelle_.carte()).adjusted(f, f, -f, -f), 5 * f, 5 * f);
    }
}

// Null removes the frame. The pointer is compared and never followed here or in the painting.
void VueZoneCartes::setCarteConseillee(const Carte* carte) {
    if (carte == carteConseillee_) return;
    carteConseillee_ = carte;
    update();
}

// With the left button down a move can start a drag and nothing else. The model hears of the
// pointer only while that button is up, so moving off towards the pile does not count as hovering
// over other cards.
void VueZoneCartes::mouseMoveEvent(QMouseEvent* event) {
    if (!panel_) return;
    const QPoint point = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // The distance is the sum of both directions: 6 right and 5 down count as 11. Below Qt's
        // drag threshold the movement is taken for a trembling hand during a click.
        if (glisserPossible_ && (point - departGlisser_).manhattanLength() >= QApplication::startDragDistance()) glisse();
        return;
    }
    AppelAuJeu appel;
    // The model knows its cards by classic pixels, so the scale is undone first.
    const QPoint classique = echelle_.versClassique(point);
    panel_->survole(classique.x(), classique.y());
}

// Notes whether a drag may start and from where; mouseMoveEvent() starts it. The flag is worked
// out afresh at each press, so pressing another button also withdraws the permission.
void VueZoneCartes::mousePressEvent(QMouseEvent* event) {
    glisserPossible_ = panel_ && event->button() == Qt::LeftButton && panel_->peutGlisser();
    departGlisser_ = event->position().toPoint();
}

void VueZoneCartes::mouseDoubleClickEvent(QMouseEvent* event) {
    // A press came before the double click and may have allowed a drag. Without this, a slight
    // move before the button is released could start dragging the card just handed to the model.
    glisserPossible_ = false;
    if (!panel_ || event->button() != Qt::LeftButton) return;
    AppelAuJeu appel;
    panel_->doubleClic();
}

// The raised card follows the pointer; the pile plays it when it is dropped there.
void VueZoneCartes::glisse() {
    // Cleared first, so one press starts one drag at most, even though exec() below keeps handling
    // events.
    glisserPossible_ = false;
    const Carte* carte = panel_->carteSelectionnee();
    // The selection may be empty, and then there is nothing to drag.
    if (!carte) return;
    auto* donnees = new QMimeData;
    // The card travels as its identifier under the type that VueTasCentral names, so a receiver
    // can tell it from other dragged data.
    donnees->setData(QString::fromLatin1(VueTasCentral::TYPE_CARTE_GLISSEE),
                     QByteArray::fromStdString(carte->getIdentifiant()));
    // The drag takes ownership of the data, and Qt disposes of the drag object once it is over, so
    // neither is deleted here.
    auto* glisser = new QDrag(this);
    glisser->setMimeData(donnees);
    glisser->setPixmap(ImagesCartes::instance().face(*carte, echelle_.facteur(), devicePixelRatioF()));
    // The pointer holds the picture at the middle of its width, a third of the way down.
    glisser->setHotSpot(echelle_.point(LARGEUR_CARTE / 2, HAUTEUR_CARTE / 3));
    // Returns only when the drag has ended. The model may have changed in the meantime, so the
    // card pointer must not be used after this call.
    glisser->exec(Qt::MoveAction);
}

// ---- VuePanelJoueur ----

VuePanelJoueur::VuePanelJoueur(QWidget* parent) : QWidget(parent) {
    // The widgets made here last as long as the view. Those that depend on the model are made in
    // construit() and freed in detruitControles().
    zoneAtout_ = new ZoneSurlignable(this);
    zoneCartes_ = new VueZoneCartes(this);
    zoneAction_ = new ZoneSurlignable(this);
    boutonAction_ = new QPushButton(zoneAction_);
    boutonAction_->setCursor(Qt::PointingHandCursor);
    // The table keeps the keyboard: the keys play on it whatever was clicked last.
    boutonAction_->setFocusPolicy(Qt::NoFocus);
    conseil_ = new ConseilFlottant(this);
    // This connection outlives any one model, which is why it tests panel_ at each click.
    connect(boutonAction_, &QPushButton::clicked, this, [this] {
        AppelAuJeu appel;
        if (panel_) panel_->cliqueAction();
    });
    labelNom_ = new QLabel(this);
    // The name can be raised above the other widgets, and must not take clicks meant for what lies
    // under it.
    labelNom_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelNom_->setStyleSheet(QStringLiteral("color: #fff3c4;"));
    hide();
}

// Null is accepted and leaves an empty, hidden view. Only delie() empties the hook of the model
// attached before, so call it first when that model lives on.
void VuePanelJoueur::lie(PanelDeJoueur* panel) {
    panel_ = panel;
    zoneCartes_->setModele(panel);
    // Must come before construit(), which appends to boutonsAtout_ and overwrites the other
    // pointers without freeing anything.
    detruitControles();
    if (!panel_) {
        hide();
        return;
    }
    construit();
    // The new widgets have no size set yet. They take the scale kept from the last place(), which
    // may have come before any model was attached.
    appliquePolices();
    panel_->changement = [this] {
        // Refreshed before the signal goes out, so that listeners find the widgets already up to
        // date.
        rafraichit();
        emit modeleChange();
    };
    show();
    rafraichit();
}

void VuePanelJoueur::delie() {
    // The hook captures this view. It is emptied while panel_ still leads to the model, because
    // lie(nullptr) forgets it.
    if (panel_) panel_->changement = nullptr;
    lie(nullptr);
}

// Each pointer is set to null as its widget goes, because the other methods test these pointers to
// know which controls exist. Calling this with nothing built does no harm, since deleting null has
// no effect.
void VuePanelJoueur::detruitControles() {
    for (QToolButton* bouton : boutonsAtout_) delete bouton;
    boutonsAtout_.clear();
    delete boutonChibre_;
    boutonChibre_ = nullptr;
    // In a network game the information list is a page of the tab widget: freed first, it leaves
    // its tab, so freeing the tab widget does not free it again.
    delete information_;
    information_ = nullptr;
    delete pages_;
    pages_ = nullptr;
    // The chat page and its two widgets were children of the tab widget and went with it; only the
    // pointers remain to be cleared.
    chat_ = nullptr;
    ligneChat_ = nullptr;
    pageChat_ = nullptr;
}

// Needs a model and no controls left from an earlier one. An incomplete panel stops after the
// trump area's buttons. A complete one adds the information list, placed straight on the view in a
// local game or as the first tab in a network game.
void VuePanelJoueur::construit() {
    for (const auto& bouton : panel_->boutonsAtout()) {
        auto* vue = new QToolButton(zoneAtout_);
        vue->setCheckable(true);
        vue->setStyleSheet(QString::fromLatin1(STYLE_BOUTON_ATOUT));
        vue->setToolTip(qtexte(bouton.conseil));
        vue->setAccessibleName(qtexte(bouton.conseil));
        vue->setCursor(Qt::PointingHandCursor);
        // Lets eventFilter() show the floating hint in place of Qt's tool tip; the hint takes its
        // words from the tool tip set above.
        vue->installEventFilter(this);
        vue->setFocusPolicy(Qt::NoFocus);
        // Copied out so that the click handler holds the value and not a reference into the
        // model's list of buttons.
        const Atout atout = static_cast<Atout>(bouton.tag);
        connect(vue, &QToolButton::clicked, this, [this, atout] {
            AppelAuJeu appel;
            conseil_->hide();
            if (panel_) panel_->cliqueAtout(atout);
            // A checkable button toggles itself when clicked, before the model has had its say.
            // The refresh sets it back to the model's state, even if the model changed nothing and
            // its hook stayed silent.
            rafraichit();
        });
        boutonsAtout_.push_back(vue);
    }
    boutonChibre_ = new QToolButton(zoneAtout_);
    boutonChibre_->setCheckable(true);
    boutonChibre_->setCursor(Qt::PointingHandCursor);
    boutonChibre_->setFocusPolicy(Qt::NoFocus);
    connect(boutonChibre_, &QToolButton::clicked, this, [this] {
        AppelAuJeu appel;
        if (panel_) panel_->cliqueChibre();
        rafraichit();
    });
    // Comes after the loop, because it sets the icons on the buttons already in boutonsAtout_.
    rechargeImages();

    zoneAction_->setVisible(panel_->estComplet());
    if (!panel_->estComplet()) return;
    // Created without a parent, because its owner is settled below: this view or the tab widget.
    information_ = new QPlainTextEdit;
    information_->setReadOnly(true);
    information_->setFocusPolicy(Qt::NoFocus);
    if (!panel_->estEnReseau()) {
        information_->setParent(this);
        // setParent() leaves a widget hidden, so it has to be shown explicitly.
        information_->show();
        return;
    }
    pages_ = new QTabWidget(this);
    pages_->setDocumentMode(true);
    pages_->addTab(information_, qtexte(PanelDeJoueur::legendePageInformation()));
    pageChat_ = new QWidget;
    auto* colonne = new QVBoxLayout(pageChat_);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
    chat_ = new QPlainTextEdit;
    chat_->setReadOnly(true);
    chat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ligneChat_ = new QLineEdit;
    colonne->addWidget(chat_);
    colonne->addWidget(ligneChat_);
    pages_->addTab(pageChat_, qtexte(PanelDeJoueur::legendePageChat()));
    connect(ligneChat_, &QLineEdit::returnPressed, this, [this] {
        AppelAuJeu appel;
        // The line is emptied only when the model reports success; otherwise the typed text stays
        // for another try.
        if (panel_ && panel_->envoieChat(depuisQt(ligneChat_->text()))) ligneChat_->clear();
    });
    pages_->show();
}

// Icons are fetched for one scale and one pixel density, so they are needed again when the scale
// changes. Button i shows the trump of the model's button i, and the double bound keeps the loop
// inside the shorter list.
void VuePanelJoueur::rechargeImages() {
    if (!panel_) return;
    const auto& modeles = panel_->boutonsAtout();
    ImagesCartes& images = ImagesCartes::instance();
    for (std::size_t i = 0; i < boutonsAtout_.size() && i < modeles.size(); ++i)
        boutonsAtout_[i]->setIcon(QIcon(images.glypheAtout(modeles[i].tag, echelle_.facteur(), devicePixelRatioF())));
    zoneCartes_->update();
}

void VuePanelJoueur::place(int largeurParent, int hauteurParent, const Echelle& echelle, bool colonnePartagee) {
    // Compared before echelle_ is overwritten on the next line, or the change would go unnoticed.
    const bool autreEchelle = !(echelle == echelle_);
    echelle_ = echelle;
    zoneCartes_->setEchelle(echelle);
    // The scale has been kept by now, so a model attached later is drawn at the right size.
    if (!panel_) return;
    // The model works out its rectangles first; placeControles() merely scales them.
    panel_->place(largeurParent, hauteurParent, colonnePartagee);
    // Fonts, style sheets and icons depend on the scale and not on the position, so a move at the
    // same scale skips them.
    if (autreEchelle) {
        appliquePolices();
        rechargeImages();
    }
    placeControles();
}

// Fonts grow and shrink with the table.
void VuePanelJoueur::appliquePolices() {
    QFont gras(QStringLiteral("DejaVu Sans"));
    gras.setBold(true);
    gras.setPixelSize(echelle_.police(12));
    labelNom_->setFont(gras);
    boutonAction_->setStyleSheet(QString::fromLatin1(STYLE_BOUTON_ACTION).arg(echelle_.police(11)));
    for (QToolButton* bouton : boutonsAtout_) bouton->setIconSize(echelle_.rect(0, 0, 15, 15).size());
    if (boutonChibre_)
        boutonChibre_->setStyleSheet(QString::fromLatin1(STYLE_BOUTON_ATOUT) +
                                     QStringLiteral("QToolButton { font-size: %1px; font-weight: bold; }")
                                         .arg(echelle_.police(10)));
    // A style sheet of its own sets a widget's font: the size goes into it, or the lists would
    // keep the classic size on a large table.
    QFont liste(QStringLiteral("DejaVu Sans Condensed"));
    liste.setPixelSize(echelle_.police(11));
    const QString style = QString::fromLatin1(STYLE_LISTE) +
                          QStringLiteral("QPlainTextEdit { font-family: 'DejaVu Sans Condensed'; font-size: %1px; }")
                              .arg(echelle_.police(11));
    // The list is missing on an incomplete panel and the chat outside a network game, hence the
    // test.
    for (QPlainTextEdit* texte : {information_, chat_})
        if (texte) {
            texte->setFont(liste);
            texte->setStyleSheet(style);
        }
}

// Needs a model. Its rectangles are in classic pixels, and this is where they become the geometry
// of the widgets.
void VuePanelJoueur::placeControles() {
    setGeometry(echelle_.rect(panel_->rect()));
    labelNom_->setGeometry(echelle_.rect(panel_->rectNom()));
    labelNom_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    zoneAtout_->setGeometry(echelle_.rect(panel_->rectZoneAtout()));
    zoneCartes_->setGeometry(echelle_.rect(panel_->rectZoneCartes()));
    const auto& modeles = panel_->boutonsAtout();
    for (std::size_t i = 0; i < boutonsAtout_.size() && i < modeles.size(); ++i)
        boutonsAtout_[i]->setGeometry(echelle_.rect(modeles[i].rect));
    if (boutonChibre_) boutonChibre_->setGeometry(echelle_.rect(panel_->boutonChibre().rect));
    // An incomplete panel has neither a visible action area nor an information list to place.
    if (!panel_->estComplet()) return;
    zoneAction_->setGeometry(echelle_.rect(panel_->rectZoneAction()));
    boutonAction_->setGeometry(echelle_.rect(panel_->rectBoutonAction()));
    const QRect rectInformation = echelle_.rect(panel_->rectInformation());
    // In a network game the tab widget contains the list, so the rectangle goes to the tabs and
    // their layout sizes the list. An empty rectangle hides the widget altogether.
    if (QWidget* information = pages_ ? pages_ : static_cast<QWidget*>(information_)) {
        information->setGeometry(rectInformation);
        information->setVisible(!rectInformation.isEmpty());
    }
    // The list or the tabs were created after the label and would otherwise lie over it.
    labelNom_->raise();
}

void VuePanelJoueur::montreConseilAtout(QToolButton* bouton) {
    const QRect zone(zoneAtout_->mapToGlobal(QPoint(0, 0)), zoneAtout_->size());
    // Upper panels have their trump area on top, over the hand: the hint goes under the area.
    // Lower panels have it at the bottom of the window: the hint goes above it.
    const bool enDessous = panel_->rectZoneAtout().top == 0;
    const int x = bouton->mapToGlobal(QPoint(0, 0)).x();
    // The hint starts at the button's left edge but keeps 3 pixels clear of the whole area, so
    // that it does not cover the neighbouring trumps.
    conseil_->montre(bouton->toolTip(), QPoint(x, enDessous ? zone.bottom() + 3 : zone.top() - 3), enDessous);
}

// Watches the trump buttons. Returning true for the tool tip event keeps Qt's own tip from
// appearing as well; the other events go on to the button, so a press that hides the hint still
// counts as a click.
bool VuePanelJoueur::eventFilter(QObject* objet, QEvent* event) {
    auto* bouton = qobject_cast<QToolButton*>(objet);
    if (!bouton || !panel_) return QWidget::eventFilter(objet, event);
    if (event->type() == QEvent::ToolTip) {
        montreConseilAtout(bouton);
        return true;
    }
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide || event->type() == QEvent::MouseButtonPress)
        conseil_->hide();
    return QWidget::eventFilter(objet, event);
}

// The texts that come from the string table, again after each change of language.
void VuePanelJoueur::traduit() {
    // Each control is tested because it may not have been built. The second exists only while a
    // model is attached, so its test also covers the use of panel_.
    if (information_) information_->setPlaceholderText(qtexte(PanelDeJoueur::conseilZoneCartes()));
    if (boutonChibre_) boutonChibre_->setText(qtexte(panel_->boutonChibre().legende));
}

// Copies the model's whole state into the widgets without asking what changed. It runs from the
// model's hook, when a model is attached and after a click in the trump area. Without a model it
// does nothing.
void VuePanelJoueur::rafraichit() {
    if (!panel_) return;
    labelNom_->setText(qtexte(panel_->nom()));
    traduit();

    zoneAtout_->setVisible(panel_->zoneAtoutVisible());
    // The hint floats apart from the area and would stay on screen after it was hidden.
    if (!panel_->zoneAtoutVisible()) conseil_->hide();
    zoneAtout_->setSurligne(panel_->timerAtout().estSurligne());
    suitBoutonsAtout();

    zoneCartes_->setSurligne(panel_->timerCartes().estSurligne());
    QStringList main;
    // Only cards lying face up are named, so a screen reader tells no more than the table shows.
    for (const auto& placee : panel_->cartesPlacees())
        if (placee.faceVisible) main << qtexte(placee.carte->getNom());
    zoneCartes_->setAccessibleName(qtexte(panel_->nom()) + QStringLiteral(": ") + main.join(QStringLiteral(", ")));
    zoneCartes_->setAccessibleDescription(panel_->carteSelectionnee() ? qtexte(panel_->carteSelectionnee()->getNom())
                                                                      : QString());
    // The pointing hand appears only where the hand is active and the panel complete; elsewhere
    // the arrow stays.
    zoneCartes_->setCursor(panel_->zoneCartesActive() && panel_->estComplet() ? Qt::PointingHandCursor
                                                                               : Qt::ArrowCursor);
    zoneCartes_->update();

    if (panel_->estComplet()) {
        zoneAction_->setSurligne(panel_->timerAction().estSurligne());
        boutonAction_->setText(qtexte(panel_->legendeAction()));
        // Both the button and its area must be active in the model.
        boutonAction_->setEnabled(panel_->boutonActionActif() && panel_->zoneActionActive());
        suitInformation();
    }
    // Comes last, since a change in the model may also have moved or emptied its rectangles.
    placeControles();
    update();
}

// A button can be used only when the area and the button itself are both active. The pressed state
// is copied on its own, so a chosen trump may be shown pressed and disabled at once.
void VuePanelJoueur::suitBoutonsAtout() {
    const auto& modeles = panel_->boutonsAtout();
    const bool zoneActive = panel_->zoneAtoutActive();
    for (std::size_t i = 0; i < boutonsAtout_.size() && i < modeles.size(); ++i) {
        boutonsAtout_[i]->setChecked(modeles[i].enfonce);
        boutonsAtout_[i]->setEnabled(zoneActive && modeles[i].actif);
    }
    const auto& chibre = panel_->boutonChibre();
    boutonChibre_->setChecked(chibre.enfonce);
    boutonChibre_->setEnabled(zoneActive && chibre.actif);
}

void VuePanelJoueur::suitInformation() {
    const auto joint = [](const std::vector<std::string>& lignes) {
        QStringList texte;
        for (const auto& ligne : lignes) texte << qtexte(ligne);
        return texte.join(QLatin1Char('\n'));
    };
    if (information_) {
        const QString texte = joint(panel_->lignesInformation());
        // Setting the text resets the scroll position and the selection, so it is done only when
        // the words differ.
        if (information_->toPlainText() != texte) information_->setPlainText(texte);
    }
    if (chat_) {
        const QString texte = joint(panel_->lignesChat());
        if (chat_->toPlainText() != texte) {
            chat_->setPlainText(texte);
            // The new text would otherwise show from its top; moving the cursor to the end brings
            // the latest message into view.
            chat_->moveCursor(QTextCursor::End);
        }
    }
}

void VuePanelJoueur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.setBrush(QColor(0, 0, 0, 38));
    // The half-pixel inset puts the one-pixel outline on the centres of the pixels, which keeps it
    // sharp with antialiasing on.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
