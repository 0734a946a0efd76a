<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="iso-8859-1">
<meta name="GENERATOR" content="ORVANE STUDIO">
<meta name="KEYWORDS" content="<MOTSCLES>">
<meta name="DESCRIPTION" content="<DESCRIPTION>">
<title><TITRESITE></title>
<link rel="stylesheet" type="text/css" href="./styletxt.css">
<style>
body { margin: 0; background-color: <COULEURBODY>; background-image: url('<IMAGEFONDSITE>'); }
<STYLEMENUS>
</style>
<script>
// Fits the window to the page's own size, the frame of the window included.
function redimform(win, w, h) {
  if (!win || !win.resizeTo) return;
  var dx = win.outerWidth - win.innerWidth;
  var dy = win.outerHeight - win.innerHeight;
  win.resizeTo(w + (dx > 0 ? dx : 0), h + (dy > 0 ? dy : 0));
}
</script>
<script>
function openwin(adresse, largeur, hauteur) {
  window.open(adresse, '_blank', 'width=' + largeur + ',height=' + hauteur
    + ',toolbar=no,menubar=no,location=no,status=no,scrollbars=no,resizable=yes');
}
</script>
</head>
<body>
<table class="cadre" width="100%" height="100%" border="0" cellspacing="0" cellpadding="0">
<tr>
<td class="BG" valign="top" bgcolor="<COULEURFONDSITE>">
<PAGES>
</td>
</tr>
</table>
</body>
</html>
