<script type="text/javascript">
// Shows the block of the chosen table and hides the other tables' blocks beside it (the
// selector's options carry the same ids, hence the search among the div elements).
function ShowTabl(id) {
	var divs = document.getElementsByTagName('div');
	var bloc = null;
	for (var i = 0; i < divs.length && !bloc; i++) {
		if (divs[i].id == id) bloc = divs[i];
	}
	if (!bloc) return;
	var voisins = bloc.parentNode.children;
	for (var j = 0; j < voisins.length; j++) {
		if (voisins[j].tagName == 'DIV' && voisins[j].id.indexOf('Table') == 0)
			voisins[j].style.display = (voisins[j] === bloc) ? 'block' : 'none';
	}
}
// True when the value fits the input mask, one character for each character of the mask:
// # a digit, ? a letter (a to z of either case, or one of the accented letters of the page's
// character set, as the server reads them), ! a letter or a digit, * any character, any other
// character itself.
function CheckChamp(valeur, masque) {
	if (valeur == '' || masque == '' || valeur.length != masque.length) return false;
	for (var i = 0; i < masque.length; i++) {
		var c = valeur.charAt(i), m = masque.charAt(i);
		var lettre = /^[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]$/.test(c), chiffre = /^[0-9]$/.test(c);
		var passe;
		if (m == '#') passe = chiffre;
		else if (m == '?') passe = lettre;
		else if (m == '!') passe = lettre || chiffre;
		else if (m == '*') passe = true;
		else passe = c == m;
		if (!passe) return false;
	}
	return true;
}
// The checks of the table chosen in the form; false stops the sending.
function ValidForm<NUMFORM>(form) {
	var choix = form.elements['<selectNAME>'];
	switch (choix ? choix.value : '') {
<CASEVERIFFORM>
	}
	return true;
}
</script>
<?php $boolboutonvalid = true; $ovx_message = ovx_identification(); ?>
<form name="Rech<NUMFORM>" method="post" action="<NOMRECH>.php" <ENCTYPE> onsubmit="return ValidForm<NUMFORM>(this);">
<input type="hidden" name="ovx_jeton" value="<?php echo ovx_html(ovx_jeton()); ?>">
<table cellpadding="4" style="background-color:<COULEURFONDRECH>; border:<TAILLEBORDER>px solid <COULEURDORDER>;">
<CODESELECT>
<divIMMO>
<?php if ($boolboutonvalid) { ?>
<tr><td colspan="2" align="center"><input type="submit" value="<TEXTBOUTON>"></td></tr>
<?php } ?>
</table>
</form>
<?php if ($ovx_message !== '') { ?><p><?php echo ovx_html($ovx_message); ?></p><?php } ?>
<?php if (isset($_SESSION['ovx_membre'])) { ?>
<form method="post">
<input type="hidden" name="ovx_jeton" value="<?php echo ovx_html(ovx_jeton()); ?>">
<input type="submit" name="ovx_deconnexion" value="Se déconnecter">
</form>
<?php } elseif (!$boolboutonvalid) { ?>
<form id="ovx_connexion<NUMFORM>" method="post">
<input type="hidden" name="ovx_jeton" value="<?php echo ovx_html(ovx_jeton()); ?>">
<table cellpadding="4" style="background-color:<COULEURFONDRECH>; border:<TAILLEBORDER>px solid <COULEURDORDER>;">
<tr><td>Identifiant :</td><td><input type="text" name="ovx_login" size="20"></td></tr>
<tr><td>Mot de passe :</td><td><input type="password" name="ovx_motdepasse" size="20"></td></tr>
<tr><td colspan="2" align="center"><input type="submit" value="Connexion"></td></tr>
</table>
</form>
<?php } ?>
