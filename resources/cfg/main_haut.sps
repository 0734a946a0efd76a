<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="iso-8859-1">
<META_OV>
<title><TITRESITE></title>
<link rel="stylesheet" type="text/css" href="<LINKSTYLE>">
<link rel="stylesheet" type="text/css" href="./styletxt.css">
<style>
body { margin: 0; background-color: <COULEURBODY>; background-image: url('<IMAGEFONDSITE>'); }
a.LienMenu, a.detail { color: <COULEURLIENCATEG>; }
a.detail { color: <COULEURLIENDETAIL>; }
</style>
<script>
function openwin(adresse, largeur, hauteur) {
  window.open(adresse, '_blank', 'width=' + largeur + ',height=' + hauteur
    + ',toolbar=no,menubar=no,location=no,status=no,scrollbars=no,resizable=yes');
}
</script>
</head>
<body data-action="<ACTION>" data-page="<PAGECOURANT>">
<table class="cadre" align="center" width="<TAILLESITE>" height="100%" border="<BORDURESITE>" bordercolor="<COULEURBORDURESITE>" cellspacing="0" cellpadding="0">
<MENUHAUT>
<tr>
<MENUGAUCHE>
<td class="BG" valign="top" bgcolor="<COULEURFONDSITE>">
<PAGES>
</td>
<MENUDROIT>
</tr>
<MENUBAS>
</table>
<p align="center"><img src="<SOURCELOGO>" alt="Orvane Studio" width="88" height="31"></p>
</body>
</html>
