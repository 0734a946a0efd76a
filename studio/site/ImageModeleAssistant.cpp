#include "studio/site/ImageModeleAssistant.h"

// Declared ahead of the picture work, which is being written.
ImageModeleAssistant::ImageModeleAssistant(WebSite& site, ControlesAssistantGraphique& controles, bool& occupe,
                                           const QString& donnees)
    : m_site(site), m_controles(controles), m_occupe(occupe), m_donnees(donnees)
{
}

void ImageModeleAssistant::ChargerImagePerso(QString&) {}
void ImageModeleAssistant::CopierImagesSite(QString&) {}
void ImageModeleAssistant::AfficherInfosImage() {}
void ImageModeleAssistant::ChargerImageApercu(QString&, QString&) {}
void ImageModeleAssistant::DessinerApercu() {}
void ImageModeleAssistant::AfficherPointCoupe() {}
void ImageModeleAssistant::LirePointCoupe() {}
void ImageModeleAssistant::EchangerMenus() {}
void ImageModeleAssistant::DecouperImageModele(QString&, QString&, QString&) {}
void ImageModeleAssistant::TicPointCoupe() {}
