<table border="0" cellpadding="4" cellspacing="0" width="100%" bgcolor="<COULEURFONDACCES>">
<tr><td align="center"><OBJET></td></tr>
<tr><td align="center">
<?php if ($ovx_message !== '') { ?><p class="<STYLETEXTE>"><?php echo ovx_html($ovx_message); ?></p><?php } ?>
<form method="post" action="<ACTION>">
<input type="hidden" name="ovx_jeton" value="<?php echo ovx_html(ovx_jeton()); ?>">
<table border="0" cellpadding="2" cellspacing="0">
<tr><td><font class="<STYLETEXTE>">Identifiant :</font></td><td><input type="text" name="ovx_login" size="20"></td></tr>
<tr><td><font class="<STYLETEXTE>">Mot de passe :</font></td><td><input type="password" name="ovx_motdepasse" size="20"></td></tr>
<tr><td colspan="2" align="center"><input type="submit" value="Connexion"></td></tr>
</table>
</form>
</td></tr>
</table>
