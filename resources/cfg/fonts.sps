Arial
"Times New Roman"
Verdana
Tahoma
Georgia
"Trebuchet MS"
"Courier New"
Helvetica
Geneva
"Comic Sans MS"
Impact
"Lucida Console"
Garamond
"DejaVu Sans"
"DejaVu Serif"
"DejaVu Sans Mono"
"Liberation Sans"
"Liberation Serif"
"Liberation Mono"
"Noto Sans"
"Noto Serif"
"Open Sans"
Roboto
Ubuntu
Cantarell
sans-serif
serif
monospace
cursive
fantasy
