<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="iso-8859-1">
<META_OV>
<title><TITRESITE></title>
<meta name="keywords" content="<MOTSCLES>">
<meta name="description" content="<DESCRIPTION>">
<link rel="stylesheet" type="text/css" href="<LINKSTYLE>">
<style>
body { margin: 0; background-color: <COULEURBODY>; background-image: url('<IMAGEFONDSITE>'); }
a.LienMenu { color: <COULEURLIENCATEG>; }
a.detail { color: <COULEURLIENDETAIL>; }
td.CASECATEG { background-color: <COULEURCASEMENUCATEG>; }
td.CASEDETAIL { background-color: <COULEURCASEMENUDETAIL>; }
td.MENUCATEG { height: <TAILLEMENUCATEG>px; background-color: <COULEURMENUCATEG>; background-image: url('<IMGFONDCATEG>'); }
td.MENUDETAIL { height: <TAILLEMENUDETAIL>px; background-color: <COULEURMENUDETAIL>; }
</style>
<script>
function openwin(adresse, largeur, hauteur) {
  window.open(adresse, '_blank', 'width=' + largeur + ',height=' + hauteur
    + ',toolbar=no,menubar=no,location=no,status=no,scrollbars=no,resizable=yes');
}
</script>
</head>
<body>
<table class="cadre" align="center" width="<TAILLESITE>" height="100%" border="<BORDURESITE>" bordercolor="<COULEURBORDURESITE>" cellspacing="0" cellpadding="0">
<MENUHAUT>
<tr>
<MENUGAUCHE>
<td class="BG" valign="top">
<PAGES>
</td>
<MENUDROIT>
</tr>
<MENUBAS>
</table>
<p align="center"><img src="<SOURCELOGO>" alt="Orvane Studio" width="88" height="31"></p>
</body>
</html>
