#pragma once

class SiteGenere;

// What a generated site carries for the server that serves it, in every mode, once its files
// are written: each folder of the outbox where the site has no index page (in the outbox or kept
// as sent) gets an empty one, so that a server that lists folders by default (Options Indexes)
// lists none of them and no guard ever stands where the site has a page of its own; the visitors' files folder gets an
// .htaccess that, on Apache hosts that read it, sends with each of its files the headers the PHP
// pages send themselves (a file is taken for the kind the server names, no other site frames it).
namespace DossiersSite
{
void Proteger(const SiteGenere& site);
} // namespace DossiersSite
