// The module orvane_sane: scanning through SANE, loaded by Numerisation at its first call.
#include "platform/image/ModuleSane.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>
#include <cstring>
#include <pthread.h>
#include <vector>

namespace {

using Numerisation::Appareil;

// More than any page a scanner makes: 1 GiB, an A3 page at 1200 dpi in 24-bit colour.
constexpr qsizetype TailleMaximale = qsizetype(1) << 30;

// Backends that read in a thread of their own cancel it asynchronously once the last bytes are
// read. The first thread of the process to end through pthread_exit or a cancel has glibc load
// its unwinder with dlopen; a cancel landing in that dlopen ends the thread with the loader's
// lock still taken, and the next dlopen or dlclose (sane_exit's) then waits forever. A thread
// ended through pthread_exit here, once, has the unwinder loaded before any backend starts.
void chargerDeroulementDesFils()
{
    static const bool charge = [] {
        pthread_t fil;
        if (pthread_create(&fil, nullptr, [](void*) -> void* { pthread_exit(nullptr); }, nullptr) != 0)
            return false;
        pthread_join(fil, nullptr);
        return true;
    }();
    Q_UNUSED(charge);
}

// SANE started for one call and stopped after it, so that devices plugged in meanwhile are seen
// by the next call.
class SessionSane
{
public:
    SessionSane()
    {
        chargerDeroulementDesFils();
        m_ouverte = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD;
    }
    ~SessionSane()
    {
        if (m_ouverte)
            sane_exit();
    }
    SessionSane(const SessionSane&) = delete;
    SessionSane& operator=(const SessionSane&) = delete;
    bool Ouverte() const { return m_ouverte; }

private:
    bool m_ouverte = false;
};

class AppareilOuvert
{
public:
    explicit AppareilOuvert(const QString& nom)
    {
        m_statut = sane_open(nom.toUtf8().constData(), &m_handle);
        if (m_statut != SANE_STATUS_GOOD)
            m_handle = nullptr;
    }
    ~AppareilOuvert()
    {
        if (m_handle) {
            sane_cancel(m_handle);
            sane_close(m_handle);
        }
    }
    AppareilOuvert(const AppareilOuvert&) = delete;
    AppareilOuvert& operator=(const AppareilOuvert&) = delete;
    SANE_Handle Handle() const { return m_handle; }
    SANE_Status Statut() const { return m_statut; }

private:
    SANE_Handle m_handle = nullptr;
    SANE_Status m_statut = SANE_STATUS_GOOD;
};

QString texteStatut(SANE_Status statut)
{
    return QString::fromUtf8(sane_strstatus(statut));
}

// Asks for colour when the device lists it among its modes; any refusal keeps its own mode.
void choisirCouleur(SANE_Handle handle)
{
    SANE_Int nombre = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &nombre, nullptr) != SANE_STATUS_GOOD)
        return;
    for (SANE_Int i = 1; i < nombre; ++i) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, i);
        if (!option || !option->name || std::strcmp(option->name, SANE_NAME_SCAN_MODE) != 0)
            continue;
        if (option->type != SANE_TYPE_STRING || option->constraint_type != SANE_CONSTRAINT_STRING_LIST
            || !SANE_OPTION_IS_SETTABLE(option->cap))
            return;
        for (const SANE_String_Const* mode = option->constraint.string_list; *mode; ++mode) {
            if (std::strcmp(*mode, SANE_VALUE_SCAN_MODE_COLOR) == 0) {
                std::vector<char> valeur(size_t(std::max<SANE_Int>(option->size, 32)), '\0');
                std::strncpy(valeur.data(), *mode, valeur.size() - 1);
                sane_control_option(handle, i, SANE_ACTION_SET_VALUE, valeur.data(), nullptr);
                return;
            }
        }
        return;
    }
}

// One frame read whole; false with the status when the device fails.
bool lireTrame(SANE_Handle handle, SANE_Parameters& parametres, QByteArray& octets, SANE_Status& statut)
{
    statut = sane_start(handle);
    if (statut != SANE_STATUS_GOOD)
        return false;
    statut = sane_get_parameters(handle, &parametres);
    if (statut != SANE_STATUS_GOOD)
        return false;
    octets.clear();
    if (parametres.lines > 0)
        octets.reserve(qsizetype(parametres.bytes_per_line) * parametres.lines);
    std::vector<SANE_Byte> tampon(64 * 1024);
    for (;;) {
        SANE_Int lus = 0;
        statut = sane_read(handle, tampon.data(), SANE_Int(tampon.size()), &lus);
        if (statut == SANE_STATUS_EOF)
            break;
        if (statut != SANE_STATUS_GOOD)
            return false;
        octets.append(reinterpret_cast<const char*>(tampon.data()), lus);
        // A device that never ends its frame must not take all the memory.
        if (octets.size() > TailleMaximale) {
            statut = SANE_STATUS_NO_MEM;
            return false;
        }
    }
    statut = SANE_STATUS_GOOD;
    return true;
}

// The component of sample `indice` in a line, 1, 8 or 16 bits deep, as 0-255. In 1-bit frames a
// set bit is black.
int echantillon(const uchar* ligne, int indice, int profondeur)
{
    switch (profondeur) {
    case 1:
        return (ligne[indice / 8] >> (7 - indice % 8)) & 1 ? 0 : 255;
    case 16: {
        uint16_t valeur;
        std::memcpy(&valeur, ligne + 2 * indice, 2);
        return valeur >> 8;
    }
    default:
        return ligne[indice];
    }
}

class Sane final : public ModuleSane
{
public:
    QList<Appareil> Appareils() override;
    QImage Acquerir(const QString& nom, QString* erreur) override;
};

QList<Appareil> Sane::Appareils()
{
    QList<Appareil> appareils;
    SessionSane session;
    if (!session.Ouverte())
        return appareils;
    const SANE_Device** liste = nullptr;
    if (sane_get_devices(&liste, SANE_FALSE) != SANE_STATUS_GOOD || !liste)
        return appareils;
    for (const SANE_Device** d = liste; *d; ++d) {
        const SANE_Device& appareil = **d;
        appareils.append({QString::fromUtf8(appareil.name),
                          QStringLiteral("%1 %2 (%3)")
                              .arg(QString::fromUtf8(appareil.vendor), QString::fromUtf8(appareil.model),
                                   QString::fromUtf8(appareil.type))});
    }
    return appareils;
}

QImage Sane::Acquerir(const QString& nom, QString* erreur)
{
    auto echec = [erreur](const QString& texte) {
        if (erreur)
            *erreur = texte;
        return QImage();
    };
    if (nom.isEmpty())
        return echec(QStringLiteral("aucun appareil choisi"));
    SessionSane session;
    if (!session.Ouverte())
        return echec(QStringLiteral("SANE ne démarre pas"));
    AppareilOuvert appareil(nom);
    if (!appareil.Handle())
        return echec(texteStatut(appareil.Statut()));
    choisirCouleur(appareil.Handle());

    // A colour device may send its three components as three frames, one after the other.
    QImage image;
    for (;;) {
        SANE_Parameters parametres{};
        QByteArray octets;
        SANE_Status statut = SANE_STATUS_GOOD;
        if (!lireTrame(appareil.Handle(), parametres, octets, statut))
            return echec(texteStatut(statut));
        const int largeur = parametres.pixels_per_line;
        const int parLigne = parametres.bytes_per_line;
        const int lignes = parLigne > 0 ? int(octets.size() / parLigne) : 0;
        const int profondeur = parametres.depth;
        if (largeur <= 0 || lignes <= 0 || (profondeur != 1 && profondeur != 8 && profondeur != 16))
            return echec(QStringLiteral("image vide ou de profondeur %1").arg(profondeur));
        if (image.isNull()) {
            image = QImage(largeur, lignes, QImage::Format_RGB32);
            if (image.isNull())
                return echec(QStringLiteral("image trop grande"));
            image.fill(Qt::black);
        }
        const int hauteur = std::min(lignes, image.height());
        for (int y = 0; y < hauteur; ++y) {
            const auto* source = reinterpret_cast<const uchar*>(octets.constData()) + qsizetype(y) * parLigne;
            auto* cible = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < std::min(largeur, image.width()); ++x) {
                switch (parametres.format) {
                case SANE_FRAME_RGB:
                    cible[x] = qRgb(echantillon(source, 3 * x, profondeur), echantillon(source, 3 * x + 1, profondeur),
                                    echantillon(source, 3 * x + 2, profondeur));
                    break;
                case SANE_FRAME_RED:
                    cible[x] = qRgb(echantillon(source, x, profondeur), qGreen(cible[x]), qBlue(cible[x]));
                    break;
                case SANE_FRAME_GREEN:
                    cible[x] = qRgb(qRed(cible[x]), echantillon(source, x, profondeur), qBlue(cible[x]));
                    break;
                case SANE_FRAME_BLUE:
                    cible[x] = qRgb(qRed(cible[x]), qGreen(cible[x]), echantillon(source, x, profondeur));
                    break;
                default: {
                    const int gris = echantillon(source, x, profondeur);
                    cible[x] = qRgb(gris, gris, gris);
                }
                }
            }
        }
        if (parametres.last_frame)
            break;
    }
    return image;
}

} // namespace

extern "C" ModuleSane& orvane_module_sane()
{
    static Sane sane;
    return sane;
}
