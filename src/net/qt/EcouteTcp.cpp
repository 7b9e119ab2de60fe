/*
 * Accepts TCP connections through a QTcpServer and hands each to the observer as a LienTcp.
 */
#include "net/qt/EcouteTcp.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "net/qt/LienTcp.h"
#include "platform/AppelAuJeu.h"
#include "platform/Exception.h"
#include "platform/Windows1252.h"

EcouteTcp::EcouteTcp() : serveur_(std::make_unique<QTcpServer>()) {
    QObject::connect(serveur_.get(), &QTcpServer::newConnection, serveur_.get(), [this] {
        const AppelAuJeu appel;
        // One signal may cover several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = serveur_->nextPendingConnection()) {
            auto lien = std::make_unique<LienTcp>(socket);
            // Without an observer the link dies at the end of this turn, and its destructor aborts
            // the connection.
            if (observateur_)
                observateur_->nouveauLien(std::move(lien));
        }
    });
}

EcouteTcp::~EcouteTcp() { ferme(); }

void EcouteTcp::ouvre(std::uint16_t port) {
    // Qt words the error in the user's language, in Unicode.
    if (!serveur_->listen(QHostAddress::Any, port))
        throw Exception(depuisUtf8(serveur_->errorString().toStdString()));
}

void EcouteTcp::ferme() { serveur_->close(); }

bool EcouteTcp::estOuverte() const { return serveur_->isListening(); }

std::uint16_t EcouteTcp::port() const { return serveur_->serverPort(); }
