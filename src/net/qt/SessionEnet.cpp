/*
 * Carries messages between a host and its clients through one ENet host object, hote_, which is
 * null while the session is closed. The notifier and the timer both call sert(), which drains
 * ENet; traite() updates pairs_ and queues what happened, and the signals go out only after the
 * draining. Each peer has a number, kept as its key in pairs_ and in the peer's data field, so
 * callers never handle ENet pointers. heberge() and rejoint() both begin with ferme(), so one
 * object serves one session at a time.
 */
#include "net/qt/SessionEnet.h"

#include <QPointer>
#include <QSocketNotifier>

#include <enet/enet.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/MessageDeDecouverte.h"
#include "platform/AppelAuJeu.h"

namespace {

// What a leaving host or a removing host tells the client in ENet's disconnection word.
constexpr enet_uint32 RAISON_RENVOI = 1;
// A client reads this word in traite() to tell the end of the session from its own removal.
constexpr enet_uint32 RAISON_FIN_DE_SESSION = 2;
// ENet's own retransmissions and pings run on this beat when no datagram wakes the session.
constexpr int PERIODE_SERVICE_MS = 10;
// 4 × 1 MiB, so 4 MiB at most of received data held by ENet for a peer.
constexpr std::size_t ATTENTE_MAXI = 4 * SessionEnet::TAILLE_MESSAGE_MAXI;

// The session ENet is servicing right now: its interception hook has no context of its own, and
// ENet is only serviced on the one thread of the event loop.
SessionEnet* enService = nullptr;

// The static runs the initialisation once; a failure is remembered too, and every later opening
// then fails.
bool enetPret() {
    static const bool pret = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return pret;
}

// The data pointer holds the number itself, not an address: it must not be dereferenced.
SessionEnet::Participant participantDe(const ENetPeer* pair) {
    return static_cast<SessionEnet::Participant>(reinterpret_cast<std::uintptr_t>(pair->data));
}

}  // namespace

// A report kept until ENet is no longer being serviced. octets has content only for Recu, and
// raison has meaning only for Depart.
struct SessionEnet::Evenement {
    enum class Type { Arrivee, Recu, Depart, Echec } type;
    Participant participant = 0;
    std::string octets;
    Depart raison = Depart::Perdu;
};

SessionEnet::SessionEnet(QObject* parent) : QObject(parent) {
    minuterie_.setInterval(PERIODE_SERVICE_MS);
    connect(&minuterie_, &QTimer::timeout, this, &SessionEnet::sert);
}

SessionEnet::~SessionEnet() { ferme(); }

// Common to both ends: a host passes the address to bind and room for 20 peers, a client passes
// null and room for one.
bool SessionEnet::ouvre(const void* adresse, std::size_t nbPairs) {
    erreurSysteme_ = 0;
    if (!enetPret()) return false;
    // Cleared so that a failure which sets no errno is not reported with an older error.
    errno = 0;
    hote_ = enet_host_create(static_cast<const ENetAddress*>(adresse), nbPairs, 1, 0, 0);
    if (!hote_) {
        erreurSysteme_ = errno;
        return false;
    }
    hote_->maximumPacketSize = TAILLE_MESSAGE_MAXI;
    hote_->maximumWaitingData = ATTENTE_MAXI;
    hote_->intercept = &SessionEnet::intercepte;
    // The notifier watches ENet's own socket, so it must be destroyed before enet_host_destroy()
    // closes that socket; ferme() keeps this order.
    notificateur_ = std::make_unique<QSocketNotifier>(static_cast<qintptr>(hote_->socket), QSocketNotifier::Read);
    connect(notificateur_.get(), &QSocketNotifier::activated, this, &SessionEnet::sert);
    minuterie_.start();
    return true;
}

bool SessionEnet::heberge(const std::string& nom, std::uint16_t port) {
    ferme();
    ENetAddress adresse{ENET_HOST_ANY, port};
    if (!ouvre(&adresse, NB_PARTICIPANTS_MAXI)) return false;
    estHote_ = true;
    nom_ = nom.substr(0, decouverte::LONGUEUR_NOM_MAXI);
    // The first draw fills the high 32 bits and the other the low ones: 1 and 2 give
    // 0x0000000100000002. Discovery replies carry the result beside the port and the name.
    instance_ = (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    return true;
}

// True means only that the request has left; the outcome comes later through sert().
bool SessionEnet::rejoint(const std::string& adresseIp, std::uint16_t port, int delaiMs) {
    ferme();
    ENetAddress adresse{0, port};
    // An address in dotted form only: a name lookup would block the window.
    if (enet_address_set_host_ip(&adresse, adresseIp.c_str()) != 0 || port == 0 || !ouvre(nullptr, 1)) {
        ferme();
        return false;
    }
    ENetPeer* hoteDistant = enet_host_connect(hote_, &adresse, 1, 0);
    if (!hoteDistant) {
        ferme();
        return false;
    }
    // With both bounds at delaiMs, ENet gives the host up at its first retransmission check past
    // that delay; the 0 keeps ENet's default limit.
    enet_peer_timeout(hoteDistant, 0, static_cast<enet_uint32>(delaiMs), static_cast<enet_uint32>(delaiMs));
    // prochain_ is not reset between sessions, so a link left from an earlier one does not take a
    // new peer for its own.
    const Participant participant = prochain_++;
    hoteDistant->data = reinterpret_cast<void*>(std::uintptr_t(participant));
    // Registered before the host answers: if it never does, the disconnection finds this entry and
    // becomes Echec. participants() leaves it out until it is connected.
    pairs_[participant] = hoteDistant;
    enet_host_flush(hote_);
    return true;
}

void SessionEnet::ferme() {
    if (!hote_) return;
    const enet_uint32 raison = estHote_ ? RAISON_FIN_DE_SESSION : 0;
    // enet_peer_disconnect_now() sends its notice once, drops what is still queued and raises no
    // local event. Whoever needs the last messages delivered waits on aDesEnvoisEnCours() first.
    for (const auto& [participant, pair] : pairs_) enet_peer_disconnect_now(pair, raison);
    pairs_.clear();
    minuterie_.stop();
    notificateur_.reset();
    enet_host_destroy(hote_);
    hote_ = nullptr;
    estHote_ = false;
    // Back to the default, so the next hosted session takes clients until told otherwise.
    disponible_ = true;
    rejointe_ = false;
    nom_.clear();
}

std::uint16_t SessionEnet::port() const { return hote_ ? hote_->address.port : 0; }

bool SessionEnet::envoie(Participant participant, const std::string& octets) {
    const auto it = pairs_.find(participant);
    if (it == pairs_.end() || it->second->state != ENET_PEER_STATE_CONNECTED || octets.size() > TAILLE_MESSAGE_MAXI)
        return false;
    // ENet copies the bytes here, so the caller's string need not outlive the call.
    ENetPacket* paquet = enet_packet_create(octets.data(), octets.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!paquet) return false;
    if (enet_peer_send(it->second, 0, paquet) != 0) {
        // ENet takes the packet only when the send succeeds; after a failure it is still ours to
        // free.
        enet_packet_destroy(paquet);
        return false;
    }
    // Sends now instead of waiting for the next beat, up to 10 ms away.
    enet_host_flush(hote_);
    return true;
}

bool SessionEnet::envoieATous(const std::string& octets) {
    bool reussi = true;
    // envoie() stands before && so that it runs for every peer: if the second of three fails, the
    // third still gets the message and the result is false.
    for (const auto& [participant, pair] : pairs_) reussi = envoie(participant, octets) && reussi;
    return reussi;
}

void SessionEnet::renvoie(Participant participant) {
    const auto it = pairs_.find(participant);
    if (it == pairs_.end()) return;
    enet_peer_disconnect_now(it->second, RAISON_RENVOI);
    // ENet raises no event for this disconnection, so the entry is removed here and no depart
    // signal follows.
    pairs_.erase(it);
}

std::vector<SessionEnet::Participant> SessionEnet::participants() const {
    std::vector<Participant> presents;
    for (const auto& [participant, pair] : pairs_)
        if (pair->state == ENET_PEER_STATE_CONNECTED) presents.push_back(participant);
    return presents;
}

bool SessionEnet::estPresent(Participant participant) const {
    const auto it = pairs_.find(participant);
    return it != pairs_.end() && it->second->state == ENET_PEER_STATE_CONNECTED;
}

bool SessionEnet::aDesEnvoisEnCours() const {
    // The first list holds commands ENet has yet to send, the second those sent and awaiting
    // acknowledgement.
    for (const auto& [participant, pair] : pairs_)
        if (!enet_list_empty(&pair->outgoingCommands) || !enet_list_empty(&pair->sentReliableCommands)) return true;
    return false;
}

// The same seed gives the same draws, so a trial can be repeated; a share of 0 turns the losses
// off.
void SessionEnet::perdDesDatagrammes(double part, std::uint32_t graine) {
    partPerdue_ = part;
    tirage_.seed(graine);
}

int SessionEnet::intercepte(ENetHost*, ENetEvent*) {
    // 1 tells ENet the datagram is dealt with and must be skipped, 0 lets ENet read it.
    return enService && enService->intercepteDatagramme() ? 1 : 0;
}

bool SessionEnet::intercepteDatagramme() {
    const std::string datagramme(reinterpret_cast<const char*>(hote_->receivedData), hote_->receivedDataLength);
    // Tested before the loss draw, so simulated losses do not touch discovery queries.
    if (decouverte::estRequete(datagramme)) {
        // Left unanswered, yet still withheld from ENet, whose protocol it does not follow.
        if (!estHote_ || !disponible_) return true;
        const std::string reponse = decouverte::reponse({instance_, port(), nom_});
        ENetBuffer tampon;
        tampon.data = const_cast<char*>(reponse.data());
        tampon.dataLength = reponse.size();
        enet_socket_send(hote_->socket, &hote_->receivedAddress, &tampon, 1);
        return true;
    }
    // The draw lies in [0, 1): with a share of 0.25, a draw of 0.1 loses the datagram and 0.6 lets
    // it through.
    const bool perdu = partPerdue_ > 0 && std::uniform_real_distribution<double>(0, 1)(tirage_) < partPerdue_;
    nbPerdus_ += perdu;
    return perdu;
}

void SessionEnet::traite(const ENetEvent& evenement, std::vector<Evenement>& aSignaler) {
    ENetPeer* pair = evenement.peer;
    switch (evenement.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            // The peer is refused before it gets a number or an entry in pairs_, so nothing about
            // it is reported.
            if (estHote_ && !disponible_) {
                enet_peer_disconnect_now(pair, RAISON_RENVOI);
                return;
            }
            // On a client, rejoint() has already numbered the peer.
            if (estHote_) {
                const Participant participant = prochain_++;
                pair->data = reinterpret_cast<void*>(std::uintptr_t(participant));
                pairs_[participant] = pair;
            }
            // The short patience was for reaching the host; a game keeps ENet's own.
            if (!estHote_) enet_peer_timeout(pair, 0, 0, 0);
            rejointe_ = true;
            aSignaler.push_back({Evenement::Type::Arrivee, participantDe(pair), {}, Depart::Perdu});
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            // Copied out first, because the packet belongs to the receiver and is destroyed on the
            // next line.
            std::string octets(reinterpret_cast<const char*>(evenement.packet->data), evenement.packet->dataLength);
            enet_packet_destroy(evenement.packet);
            if (pairs_.count(participantDe(pair)))
                aSignaler.push_back({Evenement::Type::Recu, participantDe(pair), std::move(octets), Depart::Perdu});
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const Participant participant = participantDe(pair);
            // Nothing erased means the peer was not, or no longer, a participant: there is no
            // departure to report.
            if (!pairs_.erase(participant)) return;
            // A client whose host never answered did not join.
            if (!estHote_ && !rejointe_) {
                aSignaler.push_back({Evenement::Type::Echec, participant, {}, Depart::Perdu});
                return;
            }
            // The word decides: 1 gives Renvoye, 2 gives SessionTerminee, and the 0 of a client
            // that leaves gives Perdu on the host.
            const Depart raison = evenement.data == RAISON_RENVOI          ? Depart::Renvoye
                                  : evenement.data == RAISON_FIN_DE_SESSION ? Depart::SessionTerminee
                                                                            : Depart::Perdu;
            aSignaler.push_back({Evenement::Type::Depart, participant, {}, raison});
            return;
        }
        case ENET_EVENT_TYPE_NONE: return;
    }
}

void SessionEnet::sert() {
    if (!hote_) return;
    std::vector<Evenement> aSignaler;
    SessionEnet* const precedent = enService;
    enService = this;
    // A wait of 0 makes each service call return at once; the loop ends when no event is left or
    // ENet reports an error.
    ENetEvent evenement;
    while (hote_ && enet_host_service(hote_, &evenement, 0) > 0) traite(evenement, aSignaler);
    enService = precedent;

    const QPointer<SessionEnet> moi(this);
    const AppelAuJeu appel;
    for (const Evenement& e : aSignaler) {
        // A slot may have destroyed the session, so moi is tested before hote_ is read; after a
        // close, the remaining reports are dropped.
        if (!moi || !hote_) return;
        switch (e.type) {
            case Evenement::Type::Arrivee: emit arrivee(e.participant); break;
            case Evenement::Type::Recu: emit recu(e.participant, e.octets); break;
            case Evenement::Type::Depart: emit depart(e.participant, e.raison); break;
            case Evenement::Type::Echec: emit echecDeConnexion(); break;
        }
    }
}
