/*
 * Runs a search as two independent flows on one UDP socket. The timer drives envoieRequete, which
 * counts the attempts and ends the search; incoming datagrams drive litReponses, which fills the
 * list. Stopping the timer therefore stops the queries but not the reading of answers.
 */
#include "net/qt/ChercheurDeSessions.h"

#include <QNetworkInterface>
#include <QNetworkDatagram>
#include <QStringList>

#include "net/AdresseEtPort.h"
#include "net/MessageDeDecouverte.h"

ChercheurDeSessions::ChercheurDeSessions(std::vector<Destination> destinations, int intervalleMs, QObject* parent)
    : QObject(parent), destinations_(std::move(destinations)) {
    minuterie_.setInterval(intervalleMs);
    connect(&minuterie_, &QTimer::timeout, this, &ChercheurDeSessions::envoieRequete);
    connect(&socket_, &QUdpSocket::readyRead, this, &ChercheurDeSessions::litReponses);
}

std::vector<ChercheurDeSessions::Destination> ChercheurDeSessions::destinationsParDefaut() {
    std::vector<Destination> destinations;
    const QString choisies = qEnvironmentVariable("TRUMPWISE_DECOUVERTE");
    // The variable replaces the default destinations altogether. Entries that do not give a
    // numeric address are skipped; if none remains, cherche returns false.
    if (!choisies.isEmpty()) {
        for (const QString& texte : choisies.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto lue = AdresseEtPort::lit(texte.toStdString(), decouverte::PORT);
            if (!lue) continue;
            const QHostAddress adresse(QString::fromStdString(lue->hote));
            if (!adresse.isNull()) destinations.emplace_back(adresse, lue->port);
        }
        return destinations;
    }
    destinations.emplace_back(QHostAddress::Broadcast, decouverte::PORT);
    // A host may receive the query through several destinations; its answers carry the same
    // instance, so the list keeps one.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsUp)) continue;
        for (const QNetworkAddressEntry& entree : interface.addressEntries())
            if (!entree.broadcast().isNull()) destinations.emplace_back(entree.broadcast(), decouverte::PORT);
    }
    destinations.emplace_back(QHostAddress::LocalHost, decouverte::PORT);
    return destinations;
}

bool ChercheurDeSessions::cherche() {
    minuterie_.stop();
    sessions_.vide();
    nbEnvoyees_ = 0;
    // The socket stays bound from one search to the next, so only the first binds it, to a free
    // port the system picks.
    if (socket_.state() != QAbstractSocket::BoundState && !socket_.bind(QHostAddress::AnyIPv4, 0)) return false;
    if (!envoieRequete()) return false;
    minuterie_.start();
    return true;
}

bool ChercheurDeSessions::envoieRequete() {
    // With 4 attempts 500 ms apart, queries leave at 0, 500, 1000 and 1500 ms, and the fifth call,
    // at 2000 ms, ends the search.
    if (nbEnvoyees_ == NB_TENTATIVES) {
        minuterie_.stop();
        emit termine();
        return false;
    }
    const QByteArray requete = QByteArray::fromStdString(decouverte::requete());
    bool envoyee = false;
    // The write stands left of the || so that it runs for every destination, even after one has
    // succeeded.
    for (const auto& [adresse, port] : destinations_) envoyee = socket_.writeDatagram(requete, adresse, port) >= 0 || envoyee;
    ++nbEnvoyees_;
    emit tentative(nbEnvoyees_);
    return envoyee;
}

void ChercheurDeSessions::litReponses() {
    while (socket_.hasPendingDatagrams()) {
        // One byte beyond the limit is read so that a longer datagram arrives as 257 bytes and
        // litReponse refuses it, rather than taking a cut one for whole.
        const QNetworkDatagram datagramme = socket_.receiveDatagram(decouverte::LONGUEUR_DATAGRAMME_MAXI + 1);
        const auto reponse = decouverte::litReponse(datagramme.data().toStdString());
        if (!reponse) continue;
        bool ipv4 = false;
        const QHostAddress source(datagramme.senderAddress().toIPv4Address(&ipv4));
        if (!ipv4) continue;
        if (sessions_.ajoute({reponse->instance, reponse->nom, source.toString().toStdString(), reponse->port}))
            emit sessionTrouvee();
    }
}
