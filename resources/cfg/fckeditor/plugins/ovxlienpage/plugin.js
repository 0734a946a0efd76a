// The pages of the site in the link dialog: a tab showing the studio's link page, whose tree
// calls returnDocId(page); the chosen page becomes the link's address, in the form the studio
// turns into a stored link when the text is saved: http://<ovxlinknewpage_N>/
(function () {
  'use strict';

  CKEDITOR.plugins.add('ovxlienpage', {
    requires: 'link',
    init: function () {
      // nom: the page's name as the tree shows it; it becomes the link's text when the link
      // has none yet (nothing was selected in the text).
      window.ovxPageChoisie = function (numero, nom) {
        var dialogue = CKEDITOR.dialog.getCurrent();
        var page = parseInt(numero, 10);
        if (!dialogue || dialogue.getName() !== 'link' || isNaN(page))
          return;
        dialogue.setValueOf('info', 'linkType', 'url');
        dialogue.setValueOf('info', 'protocol', 'http://');
        dialogue.setValueOf('info', 'url', '<ovxlinknewpage_' + page + '>/');
        var texte = dialogue.getContentElement('info', 'linkDisplayText');
        if (nom && texte && !texte.getValue())
          texte.setValue(nom);
        dialogue.selectPage('info');
      };
    }
  });

  CKEDITOR.on('dialogDefinition', function (evenement) {
    if (evenement.data.name !== 'link')
      return;
    var page = evenement.editor.config.ovxPageLiens;
    if (!page)
      return;
    // The frame carries no id of its own: the dialog gives the element its id and finds it by
    // that id; a tab whose element it cannot find is greyed.
    evenement.data.definition.addContents({
      id: 'ovxpages',
      label: 'Pages du site',
      elements: [{
        type: 'html',
        id: 'liens',
        html: '<iframe name="ovxpagesliens" src="' + CKEDITOR.tools.htmlEncodeAttr(page) +
              '" style="width:100%;height:260px;border:0"></iframe>'
      }]
    }, 'target');
  });
})();
