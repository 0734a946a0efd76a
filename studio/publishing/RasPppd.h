#pragma once

#include "studio/publishing/ModRas.h"

// The dial-up connections of Linux: the peers of pppd (files of /etc/ppp/peers) are the entries,
// "pon" dials one and "poff" hangs it up; a connection is the pppd process that dials the peer,
// established once its ppp interface is up. The handle of a connection is that process's id.
class RasPppd : public ModRas
{
public:
    struct Dossiers {
        QString ppp = QStringLiteral("/etc/ppp"); // peers/, pap-secrets, chap-secrets
        QString proc = QStringLiteral("/proc");
        QString run = QStringLiteral("/run"); // pppN.pid
        QString net = QStringLiteral("/sys/class/net");
    };

    RasPppd() = default;
    explicit RasPppd(const Dossiers& dossiers) : m_dossiers(dossiers) {}

    QStringList Entrees() override;
    std::optional<ParametresEntree> LireParametresEntree(const QString& entree) override;
    Handle ConnexionActive(const QString& entree) override;
    Handle Numeroter(const QString& entree, const QString& utilisateur, const QString& motDePasse) override;
    Statut StatutConnexion(Handle handle) override;
    QString MessageErreurRas(int32_t code) override;

    // pppd's exit statuses are told from this code on.
    static constexpr int32_t BaseErreurs = 600;

protected:
    bool Deconnecter(Handle handle) override;

private:
    QString EntreeDuProcessus(Handle pid) const;
    bool InterfaceActive(Handle pid) const;

    Dossiers m_dossiers;
};
