/*
 * Turns a failed internal check into a choice for the user and carries it out as a return, an
 * exception or a wait that ends the program. The question, the wait condition and the ending are
 * passed in as functions, so the decision logic in echec depends on no real window. installe
 * supplies the real ones and registers the result as the assertion handler.
 */
#include "ui/BoiteDebug.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/Assertion.h"
#include "platform/Exception.h"
#include "ui/PlateformeQt.h"

namespace {

BoiteDebug::Reponse demandeALUtilisateur(const QString& texte) {
    // Under another platform the cast gives null, and the box is shown without a parent.
    auto* plateforme = dynamic_cast<PlateformeQt*>(&Plateforme::courante());
    QWidget* parent = plateforme ? plateforme->fenetre() : nullptr;
    switch (QMessageBox::critical(parent, QStringLiteral("Debug"), texte,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return BoiteDebug::Reponse::Oui;
        case QMessageBox::No: return BoiteDebug::Reponse::Non;
        // Escape also arrives here, since Qt treats it as the Cancel button.
        default: return BoiteDebug::Reponse::Annuler;
    }
}

bool uneFenetreEstOuverte() {
    // Dialogs and popups have other window types, so one left open does not prolong the wait.
    for (const QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre->windowType() == Qt::Window) return true;
    return false;
}

}  // namespace

BoiteDebug::BoiteDebug(Question question, std::function<bool()> attendEncore, std::function<void()> fin,
                       int intervalleMs)
    : question_(std::move(question)),
      attendEncore_(std::move(attendEncore)),
      fin_(std::move(fin)),
      intervalleMs_(intervalleMs) {}

void BoiteDebug::installe() {
    const BoiteDebug boite(demandeALUtilisateur, uneFenetreEstOuverte, [] { std::exit(EXIT_SUCCESS); });
    // The handler keeps its own copy of the box, as the local one ends with this function.
    assertion::installe([boite](const char* expression, const char* source, int ligne) {
        boite.echec(expression, source, ligne);
    });
}

QString BoiteDebug::texte(const char* expression, const char* source, int ligne) {
    return QStringLiteral("Assertion failed: %1 %2 %3")
        .arg(QString::fromLatin1(expression), QString::fromLatin1(source))
        .arg(ligne);
}

void BoiteDebug::echec(const char* expression, const char* source, int ligne) const {
    // A box belongs to the window's thread. A check failed in a background search is written out,
    // as where there is no window, and the search goes on: its answer is checked like any other.
    if (const QCoreApplication* application = QCoreApplication::instance();
        application && QThread::currentThread() != application->thread()) {
        std::fprintf(stderr, "%s\n", qPrintable(texte(expression, source, ligne)));
        return;
    }
    switch (question_(texte(expression, source, ligne))) {
        case Reponse::Oui: return;
        case Reponse::Non: throw Exception("Break");
        case Reponse::Annuler:
            while (attendEncore_()) {
                // A nested event loop, unlike a sleep, keeps the windows responding between two
                // looks at the condition.
                QEventLoop boucle;
                QTimer::singleShot(intervalleMs_, &boucle, &QEventLoop::quit);
                boucle.exec();
            }
            // The return below is reached only with an ending that itself returns; the installed
            // one exits the process.
            fin_();
            return;
    }
}
