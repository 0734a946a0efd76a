# Checks of a generated site for the generation tests; prints one line per problem found.
#   verifier_site.py fichiers DOSSIER EXT...      pages on disk: html5lib errors, local references
#                                                 (href, src, background, an object's data, url(), the
#                                                 addresses of scripts) missing, case included
#   verifier_site.py http BASE PAGE...            pages served: status 200, no server directive left,
#                                                 html5lib errors, every local link answering 200, the
#                                                 charset of the HTTP header the one the page declares
#   verifier_site.py adresses DOSSIER EXT...      as fichiers and http, without html5lib's errors: the
#   verifier_site.py adresses-http BASE PAGE...   addresses of the pages that lead nowhere; on disk an
#                                                 address written by the server's code (<?) is not read
#   verifier_site.py textes URL TEXTE...          a page served: each TEXTE shows, the page decoded as a
#                                                 browser decodes it (header first, then the meta); a
#                                                 TEXTE written "!TEXTE" must not show
#   verifier_site.py menus URL ATTENDU...         the site as a visitor walks it from URL through its links:
#                                                 every page reached answers 200 and decodes without a
#                                                 replaced character; each ATTENDU "page:CHEMIN" is reached,
#                                                 any other ATTENDU shows on a page reached (entities read)
#   verifier_site.py rafale URL LOGIN MDP [LOGIN MDP]...
#                                                 logins sent together: each visitor reads the access
#                                                 page, then all post their forms at once; prints per
#                                                 login, in order, the status and the body in hexadecimal
#   verifier_site.py membres URL MARQUE LOGIN MDP LOGIN2 MDP2
#                                                 members-only page: form, wrong password, member without
#                                                 the right, real login kept by the session cookie
#   verifier_site.py gardes MARQUES CONNEXION LOGIN MDP CONNEXION2 LOGIN2 MDP2 URL...
#                                                 what three visitors get of each URL: one with no cookie,
#                                                 one logged in (LOGIN2 through CONNEXION2) and one logged in
#                                                 through CONNEXION; a line "visiteur URL statut contenu" each,
#                                                 contenu "vide", the MARQUES (comma-separated) shown, or "corps"
#   verifier_site.py zones DOSSIER EXT...         the image maps of the pages on disk, as html5lib reads them:
#                                                 a line "PAGE SHAPE COORDS HREF ETAT" for each area of a
#                                                 map that a picture's usemap names, ETAT "adresse" for an
#                                                 address with a scheme, "fichier" for a file of the site
#                                                 (case included), "introuvable" otherwise; a usemap naming
#                                                 no map gives "PAGE usemap NOM introuvable"
#   verifier_site.py cellules URL TEXTE           a page served, as html5lib reads it: the innermost table
#                                                 holding a cell whose text is TEXTE, one line per row, its
#                                                 cells' texts (blanks folded) joined by "|"
#   verifier_site.py tableaux URL TEXTE           a page served, as html5lib reads it: the outermost table
#                                                 with a cell of its own whose text (nested tables left
#                                                 out) is TEXTE, written "[row/row]", a row its cells
#                                                 joined by "|", a cell its own text, then ":cN" and ":rN"
#                                                 for a colspan or rowspan above 1, then each table
#                                                 nested in it in the same form; "img" for each picture
#   verifier_site.py poste URL CHAMP VALEUR       a form posted as a browser posts it from a page in
#                                                 Windows-1252: the Content-Type header, then the body in hex
import html
import http.cookiejar
import os
import re
import sys
import threading
import urllib.error
import urllib.parse
import urllib.request

import html5lib

GARDES = re.compile(r"^([a-zA-Z][a-zA-Z0-9+.-]*:|//|\\\\|#|$|.*<\?)")
CHARSET_META = re.compile(rb"<meta[^>]*charset=[\"']?([A-Za-z0-9_:.-]+)", re.I)
CHARSET_ENTETE = re.compile(r"charset=\"?([A-Za-z0-9_:.-]+)", re.I)
# Browsers read these labels as Windows-1252.
LABELS_1252 = ("iso-8859-1", "latin1", "l1", "us-ascii", "ascii", "windows-1252", "cp1252")
URL_CSS = re.compile(r"url\(\s*['\"]?([^'\")]*)['\"]?\s*\)", re.I)
# A script's strings, its comments passed over.
CHAINE_JS = re.compile(r"//[^\n]*|/\*.*?\*/|([\"'])((?:\\.|(?!\1)[^\\\n])*)\1", re.S)
ECHAPPEMENT_JS = re.compile(r"\\(x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|.)", re.S)
# A script string that names a file: a relative path ending with a file's extension.
FICHIER_JS = re.compile(r"^(\.\.?/)*[\w~%+-][\w~%.+-]*(/[\w~%.+-]+)*"
                        r"\.(html?|shtml|php|jpe?g|gif|png|bmp|svg|swf|css|js|pdf|zip|ico)([?#].*)?$", re.I)


def chaine_js(brut):
    def lire(m):
        e = m.group(1)
        if e[0] in "xu" and len(e) > 1:
            return chr(int(e[1:], 16))
        return {"n": "\n", "r": "\r", "t": "\t"}.get(e, e)
    return ECHAPPEMENT_JS.sub(lire, brut)


# The addresses a script names: its strings that name a file, and the references of the markup
# its strings write into the page.
def adresses_script(script):
    adresses = []
    for m in CHAINE_JS.finditer(script):
        if m.group(1) is None:
            continue
        valeur = chaine_js(m.group(2))
        if "<" in valeur:
            adresses += references_arbre(html5lib.parseFragment(valeur, namespaceHTMLElements=False))
        elif FICHIER_JS.match(valeur.strip()):
            adresses.append(valeur)
    return adresses


def references_arbre(arbre):
    references = []
    for element in arbre.iter():
        if not isinstance(element.tag, str):
            continue
        for attribut in ("href", "src", "background") + (("data",) if element.tag == "object" else ()):
            valeur = element.get(attribut)
            if valeur is None:
                continue
            if valeur.strip().lower().startswith("javascript:"):
                references += adresses_script(valeur.strip()[len("javascript:"):])
            else:
                references.append(valeur)
        for attribut, valeur in element.attrib.items():
            if attribut.lower().startswith("on"):
                references += adresses_script(valeur)
        style = element.get("style")
        if style:
            references += URL_CSS.findall(style)
        if element.tag == "style" and element.text:
            references += URL_CSS.findall(element.text)
        if element.tag == "script" and element.text:
            references += adresses_script(element.text)
    return references


def analyser(donnees):
    parseur = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
    arbre = parseur.parse(donnees, transport_encoding="iso-8859-1")
    erreurs = ["%s %s %s" % (pos, code, args) for pos, code, args in parseur.errors]
    references = references_arbre(arbre)
    return erreurs, [r.strip() for r in references if not GARDES.match(r.strip())]


def fichiers(dossier, extensions, erreurs_html=True):
    for racine, _, noms in os.walk(dossier):
        for nom in sorted(noms):
            if not nom.endswith(tuple(extensions)) or "/lignes" in racine or "_inc" in nom:
                continue
            chemin = os.path.join(racine, nom)
            erreurs, references = analyser(open(chemin, "rb").read())
            relatif = os.path.relpath(chemin, dossier)
            for e in erreurs if erreurs_html else []:
                print(relatif, "html5lib:", e)
            for r in references:
                cible = os.path.normpath(os.path.join(racine, urllib.parse.unquote(r.split("?")[0].split("#")[0])))
                parent, base = os.path.split(cible)
                if not os.path.isdir(parent) or base not in os.listdir(parent):
                    print(relatif, "introuvable:", r)


def zones(dossier, extensions):
    dossier = os.path.realpath(dossier)
    for racine, _, noms in os.walk(dossier):
        for nom in sorted(noms):
            if not nom.endswith(tuple(extensions)) or "/lignes" in racine or "_inc" in nom:
                continue
            chemin = os.path.join(racine, nom)
            parseur = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
            arbre = parseur.parse(open(chemin, "rb").read(), transport_encoding="iso-8859-1")
            relatif = os.path.relpath(chemin, dossier)
            cartes = {m.get("name"): m for m in arbre.iter("map")}
            for image in arbre.iter("img"):
                usemap = image.get("usemap")
                if not usemap:
                    continue
                carte = cartes.get(usemap.lstrip("#"))
                if carte is None:
                    print(relatif, "usemap", usemap, "introuvable")
                    continue
                for zone in carte.iter("area"):
                    href = (zone.get("href") or "").strip()
                    if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", href):
                        etat = "adresse"
                    else:
                        cible = os.path.normpath(
                            os.path.join(racine, urllib.parse.unquote(href.split("?")[0].split("#")[0])))
                        parent, base = os.path.split(cible)
                        dans_site = cible.startswith(dossier + os.sep)
                        present = dans_site and os.path.isdir(parent) and base in os.listdir(parent)
                        etat = "fichier" if href and present else "introuvable"
                    print(relatif, zone.get("shape"), zone.get("coords"), href, etat)


def lire(ouvreur, url, donnees=None):
    statut, corps, _ = lire_avec_type(ouvreur, url, donnees)
    return statut, corps


# Status, body and Content-Type header of a request.
def lire_avec_type(ouvreur, url, donnees=None):
    try:
        with ouvreur.open(url, data=donnees, timeout=30) as reponse:
            return reponse.status, reponse.read(), reponse.headers.get("Content-Type", "")
    except urllib.error.HTTPError as erreur:
        return erreur.code, erreur.read(), ""
    except Exception as erreur:  # noqa: BLE001 - every failure is a problem to report
        return 0, str(erreur).encode(), ""


def codec(etiquette):
    etiquette = etiquette.lower()
    return "cp1252" if etiquette in LABELS_1252 else etiquette


# The charsets of the header and of the page's meta, as labels; empty when absent.
def charsets(corps, type_contenu):
    entete = CHARSET_ENTETE.search(type_contenu)
    meta = CHARSET_META.search(corps)
    return (entete.group(1) if entete else ""), (meta.group(1).decode("ascii") if meta else "")


def servi(base, pages, erreurs_html=True):
    ouvreur = urllib.request.build_opener()
    vues = set()
    for page in pages:
        url = urllib.parse.urljoin(base, page)
        statut, corps, type_contenu = lire_avec_type(ouvreur, url)
        if statut != 200:
            print(page, "statut", statut, corps[:300])
            continue
        entete, meta = charsets(corps, type_contenu)
        if entete and meta and codec(entete) != codec(meta):
            print(page, "jeu de caractères:", type_contenu, "pour une page en", meta)
        texte = corps.decode("latin-1")
        for directive in ("<!--#", "<?"):
            if directive in texte:
                print(page, "directive restée:", directive)
        for alerte in ("Fatal error", "Warning</b>", "Notice</b>", "Deprecated</b>", "Parse error"):
            if alerte in texte:
                print(page, "PHP:", texte[texte.index(alerte):][:300])
        erreurs, references = analyser(corps)
        for e in erreurs if erreurs_html else []:
            print(page, "html5lib:", e)
        for r in references:
            cible = urllib.parse.urljoin(url, r)
            if cible in vues:
                continue
            vues.add(cible)
            statut, _ = lire(ouvreur, cible)
            if statut != 200:
                print(page, "lien", r, "statut", statut)


def textes(url, attendus):
    statut, corps, type_contenu = lire_avec_type(urllib.request.build_opener(), url)
    if statut != 200:
        print(url, "statut", statut, corps[:300])
        return
    entete, meta = charsets(corps, type_contenu)
    etiquette = entete or meta or "utf-8"
    texte = corps.decode(codec(etiquette), errors="replace")
    for attendu in attendus:
        if attendu.startswith("!"):
            if attendu[1:] in texte:
                print("présent:", attendu[1:], "(page lue en " + etiquette + ")")
        elif attendu not in texte:
            print("absent:", attendu, "(page lue en " + etiquette + ")")


def menus(depart, attendus):
    ouvreur = urllib.request.build_opener()
    hote = urllib.parse.urlsplit(depart).netloc
    a_voir, vues, textes_vus = [depart], set(), []
    while a_voir and len(vues) < 300:
        url = a_voir.pop(0)
        if url in vues:
            continue
        vues.add(url)
        statut, corps, type_contenu = lire_avec_type(ouvreur, url)
        if statut != 200:
            print(url, "statut", statut)
            continue
        entete, meta = charsets(corps, type_contenu)
        texte = corps.decode(codec(entete or meta or "utf-8"), errors="replace")
        if "\ufffd" in texte:
            print(url, "caractères illisibles")
        textes_vus.append(html.unescape(texte))
        for lien in re.findall(r"href\s*=\s*[\"']([^\"'#]+)", texte, re.I):
            cible = urllib.parse.urljoin(url, lien.strip())
            chemin = urllib.parse.urlsplit(cible).path
            if urllib.parse.urlsplit(cible).netloc == hote and chemin.endswith((".html", ".shtml", ".php", "/")):
                a_voir.append(cible.split("#")[0])
    chemins = {urllib.parse.urlsplit(u).path.lstrip("/") for u in vues}
    for attendu in attendus:
        if attendu.startswith("page:"):
            if attendu[5:] not in chemins:
                print("jamais atteinte:", attendu[5:], "parmi", sorted(chemins))
        elif not any(attendu in t for t in textes_vus):
            print("absent de toutes les pages:", attendu)


# The access page's form posted as a browser posts it: read first, sent back with the session's
# token it carries.
def connecter(ouvreur, url, champs):
    _, corps = lire(ouvreur, url)
    jeton = re.search(rb'name="ovx_jeton" value="([0-9a-f]+)"', corps)
    champs = dict(champs, ovx_jeton=jeton.group(1).decode() if jeton else "")
    return lire(ouvreur, url, urllib.parse.urlencode(champs).encode())


def membres(url, marque, login, mdp, login2, mdp2):
    def essai(ouvreur, champs=None):
        statut, corps = connecter(ouvreur, url, champs) if champs else lire(ouvreur, url)
        return statut, corps.decode("latin-1")

    ouvreur = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
    statut, texte = essai(ouvreur)
    if statut != 200 or 'name="ovx_motdepasse"' not in texte or marque in texte:
        print("sans connexion: pas de formulaire", statut, texte[-400:])
    _, texte = essai(ouvreur, {"ovx_login": login, "ovx_motdepasse": mdp + "x"})
    if marque in texte or "Identifiant ou mot de passe incorrect." not in texte:
        print("mauvais mot de passe accepté")
    _, texte = essai(ouvreur, {"ovx_login": login2, "ovx_motdepasse": mdp2})
    if marque in texte or "avez pas acc" not in texte:
        print("membre sans droit accepté")
    _, texte = essai(ouvreur, {"ovx_login": login, "ovx_motdepasse": mdp})
    if marque not in texte:
        print("connexion refusée", texte[-600:])
    _, texte = essai(ouvreur)
    if marque not in texte:
        print("session perdue")


def rafale(url, paires):
    essais = list(zip(paires[0::2], paires[1::2]))
    depart = threading.Barrier(len(essais))
    reponses = [None] * len(essais)

    def essai(rang, login, mdp):
        ouvreur = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
        _, corps = lire(ouvreur, url)
        jeton = re.search(rb'name="ovx_jeton" value="([0-9a-f]+)"', corps)
        donnees = urllib.parse.urlencode({"ovx_login": login, "ovx_motdepasse": mdp,
                                          "ovx_jeton": jeton.group(1).decode() if jeton else ""}).encode()
        depart.wait()
        reponses[rang] = lire(ouvreur, url, donnees)

    fils = [threading.Thread(target=essai, args=(rang, login, mdp)) for rang, (login, mdp) in enumerate(essais)]
    for f in fils:
        f.start()
    for f in fils:
        f.join()
    for statut, corps in reponses:
        print(statut, corps.hex())


def gardes(marques, connexion, login, mdp, connexion2, login2, mdp2, urls):
    def visiteur(url_connexion=None, champs=None):
        ouvreur = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
        if url_connexion:
            connecter(ouvreur, url_connexion, champs)
        return ouvreur

    visiteurs = [("anonyme", visiteur()),
                 ("autre", visiteur(connexion2, {"ovx_login": login2, "ovx_motdepasse": mdp2})),
                 ("membre", visiteur(connexion, {"ovx_login": login, "ovx_motdepasse": mdp}))]
    for nom, ouvreur in visiteurs:
        for url in urls:
            statut, corps = lire(ouvreur, url)
            texte = corps.decode("latin-1")
            vues = [m for m in marques.split(",") if m in texte]
            contenu = "vide" if not corps else ",".join(vues) if vues else "corps"
            print(nom, url, statut, contenu)


def texte_de(element):
    return " ".join("".join(element.itertext()).split())


# A page served, as html5lib reads it; None, with its status printed, when it does not answer 200.
def arbre_servi(url):
    statut, corps, type_contenu = lire_avec_type(urllib.request.build_opener(), url)
    if statut != 200:
        print(url, "statut", statut, corps[:300])
        return None
    entete, meta = charsets(corps, type_contenu)
    return html5lib.HTMLParser(namespaceHTMLElements=False).parse(
        corps, transport_encoding=codec(entete or meta or "utf-8"))


def cellules(url, cherche):
    arbre = arbre_servi(url)
    if arbre is None:
        return
    trouvees = [t for t in arbre.iter("table")
                if any(texte_de(c) == cherche for r in rangees_de(t) for c in r if c.tag in ("td", "th"))]
    if not trouvees:
        print("aucun tableau avec", cherche)
        return
    for rangee in rangees_de(trouvees[-1]):
        print("|".join(texte_de(c) for c in rangee if c.tag in ("td", "th")))


# The text of a cell without that of the tables nested in it; "img" for each picture of its own.
def texte_propre(element):
    morceaux = []

    def parcourir(e):
        if e.text:
            morceaux.append(e.text)
        for enfant in e:
            if enfant.tag == "table":
                pass
            elif enfant.tag == "img":
                morceaux.append(" img ")
            else:
                parcourir(enfant)
            if enfant.tail:
                morceaux.append(enfant.tail)

    parcourir(element)
    return " ".join("".join(morceaux).split())


# The rows of a table are its own: those of tables nested in its cells belong to them.
def rangees_de(table):
    for enfant in table:
        if enfant.tag == "tr":
            yield enfant
        elif enfant.tag in ("tbody", "thead", "tfoot"):
            yield from rangees_de(enfant)


# The tables nested in a cell, outermost first, without those nested in them.
def tables_de(element):
    for enfant in element:
        if enfant.tag == "table":
            yield enfant
        else:
            yield from tables_de(enfant)


def forme_tableau(table):
    rangees = []
    for rangee in rangees_de(table):
        cases = []
        for case in rangee:
            if case.tag not in ("td", "th"):
                continue
            texte = texte_propre(case)
            for attribut, marque in (("colspan", "c"), ("rowspan", "r")):
                valeur = (case.get(attribut) or "1").strip()
                if valeur != "1":
                    texte += ":" + marque + valeur
            texte += "".join(forme_tableau(t) for t in tables_de(case))
            cases.append(texte)
        rangees.append("|".join(cases))
    return "[" + "/".join(rangees) + "]"


def tableaux(url, cherche):
    arbre = arbre_servi(url)
    if arbre is None:
        return
    for table in arbre.iter("table"):
        if any(texte_propre(c) == cherche for r in rangees_de(table) for c in r if c.tag in ("td", "th")):
            print(forme_tableau(table))
            return
    print("aucun tableau avec", cherche)


def poste(url, champ, valeur):
    donnees = urllib.parse.urlencode({champ: valeur}, encoding="cp1252").encode("ascii")
    statut, corps, type_contenu = lire_avec_type(urllib.request.build_opener(), url, donnees)
    print(statut, type_contenu)
    print(corps.hex())


if __name__ == "__main__":
    if sys.argv[1] == "fichiers":
        fichiers(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "http":
        servi(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "adresses":
        fichiers(sys.argv[2], sys.argv[3:], False)
    elif sys.argv[1] == "adresses-http":
        servi(sys.argv[2], sys.argv[3:], False)
    elif sys.argv[1] == "textes":
        textes(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "menus":
        menus(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "rafale":
        rafale(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "gardes":
        gardes(*sys.argv[2:9], sys.argv[9:])
    elif sys.argv[1] == "zones":
        zones(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "cellules":
        cellules(*sys.argv[2:4])
    elif sys.argv[1] == "tableaux":
        tableaux(*sys.argv[2:4])
    elif sys.argv[1] == "poste":
        poste(*sys.argv[2:5])
    else:
        membres(*sys.argv[2:8])
