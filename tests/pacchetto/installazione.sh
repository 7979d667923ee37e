#!/usr/bin/env bash
# Checks of ZEPA as it is installed, not as it runs in the build tree.
#
#   installazione.sh installa   BUILD RADICE       stage an install (DESTDIR=RADICE, prefix /opt/zepa)
#   installazione.sh prefisso_utente BUILD RADICE  no install over the user's own data folder
#   installazione.sh calcola    BUILD RADICE       the installed zepa-calcola on the examples
#   installazione.sh avvio      BUILD RADICE       the installed zepa starts and finds its files
#   installazione.sh metadati   BUILD RADICE ID VERSIONE   menu entry, icon, AppStream data, changelog
#   installazione.sh manuali    BUILD RADICE       the manual pages read cleanly and cover every option
#   installazione.sh deb        BUILD CARTELLA ID VERSIONE cpack makes a Debian package with its dependencies
#   installazione.sh lintian    BUILD CARTELLA     lintian finds no error in that package
#
# Every check prints what failed and ends with status 1 on the first fault.
set -euo pipefail

modo=$1
build=$(cd "$2" && pwd)
radice=$(realpath -m "$3")
prefisso=/opt/zepa
installato=$radice$prefisso

fallito() {
  echo "ERRORE: $*" >&2
  exit 1
}

# A folder that is removed however the check ends.
cartella_temporanea() {
  local d
  d=$(mktemp -d)
  temporanee+=("$d")
  echo "$d"
}
temporanee=()
trap 'rm -rf "${temporanee[@]}"' EXIT

# The files of a folder as sorted relative paths.
elenco() {
  (cd "$1" && find . -type f | LC_ALL=C sort)
}

installa() {
  rm -rf "$radice"
  DESTDIR=$radice cmake --install "$build" --prefix "$prefisso" > /dev/null

  # A staged install writes nothing outside the prefix.
  local fuori
  fuori=$(cd "$radice" && find . -mindepth 1 -maxdepth 2 | LC_ALL=C sort | tr '\n' ' ')
  [ "$fuori" = "./opt ./opt/zepa " ] || fallito "file fuori dal prefisso: $fuori"

  local f
  for f in bin/zepa-calcola share/zepa/ZEPA.ZPR share/zepa/TMP.ZPR share/zepa/esempio.zpr share/man/man1/zepa-calcola.1.gz \
           share/doc/zepa/copyright share/doc/zepa/changelog.gz share/doc/zepa/esempi/gas-propano.caso \
           share/doc/zepa/FONTI.md share/doc/zepa/riferimenti/iec-60079-20-1-2010.tsv; do
    [ -f "$installato/$f" ] || fallito "manca $f"
  done
  [ -x "$installato/bin/zepa-calcola" ] || fallito "zepa-calcola non eseguibile"

  # The shipped folder goes whole: whatever the build put there is installed.
  diff <(elenco "$build/share/zepa") <(elenco "$installato/share/zepa") > /dev/null \
    || fallito "share/zepa installata diversa da quella della compilazione:
$(diff <(elenco "$build/share/zepa") <(elenco "$installato/share/zepa") || true)"
  echo "installazione in $installato completa"
}

# An install whose share/ is the user's data home is refused before it
# writes anything: the shipped folder would be the user's own.
prefisso_utente() {
  local casa
  casa=$(cartella_temporanea)
  mkdir -p "$casa/.local/share/zepa"
  echo "modificato dall'utente" > "$casa/.local/share/zepa/ZEPA.ZPR"
  if env -u DESTDIR -u XDG_DATA_HOME HOME="$casa" cmake --install "$build" --prefix "$casa/.local" > /dev/null 2>&1; then
    fallito "installazione sotto ~/.local accettata"
  fi
  grep -qx "modificato dall'utente" "$casa/.local/share/zepa/ZEPA.ZPR" || fallito "il modello dell'utente è stato sovrascritto"
  [ ! -e "$casa/.local/bin" ] || fallito "installazione rifiutata ma programmi copiati"
  # The same through XDG_DATA_HOME, reached by another spelling of the path.
  mkdir -p "$casa/altro/share"
  if env -u DESTDIR HOME="$casa" XDG_DATA_HOME="$casa/altro/share" \
       cmake --install "$build" --prefix "$casa/altro/../altro" > /dev/null 2>&1; then
    fallito "installazione in \$XDG_DATA_HOME/zepa accettata"
  fi
  [ ! -e "$casa/altro/share/zepa" ] || fallito "installazione rifiutata ma file copiati in \$XDG_DATA_HOME/zepa"
  # A staged install for a package is not the user's folder.
  DESTDIR=$casa/radice HOME="$casa" cmake --install "$build" --prefix "$casa/.local" > /dev/null \
    || fallito "installazione con DESTDIR rifiutata"
  echo "installazione sotto la cartella dei dati dell'utente rifiutata"
}

calcola() {
  local lavoro esempio uscita attesa
  lavoro=$(cartella_temporanea)
  # From a folder unrelated to the build and the install, on a copy of each
  # example: the tool must need nothing but its arguments.
  for esempio in "$installato"/share/doc/zepa/esempi/*.caso; do
    cp "$esempio" "$lavoro/caso.txt"
    uscita=$(cd "$lavoro" && "$installato/bin/zepa-calcola" --separatore . caso.txt) \
      || fallito "zepa-calcola installato fallisce su $(basename "$esempio")"
    grep -q '^T_zona=zona ' <<< "$uscita" || fallito "nessuna zona per $(basename "$esempio"): $uscita"
    # The same results as the build tree's tool.
    attesa=$("$build/bin/zepa-calcola" --separatore . "$esempio")
    [ "$uscita" = "$attesa" ] || fallito "risultati diversi dalla compilazione per $(basename "$esempio")"
    # And from the standard input.
    uscita=$(cd "$lavoro" && "$installato/bin/zepa-calcola" --separatore . < caso.txt)
    [ "$uscita" = "$attesa" ] || fallito "risultati diversi leggendo $(basename "$esempio") dallo standard input"
  done

  # The installed example project is a readable project whose sources classify.
  uscita=$(cd "$lavoro" && "$installato/bin/zepa-calcola" --separatore . \
             --progetto "$installato/share/zepa/esempio.zpr" --tutte) \
    || fallito "il progetto di esempio installato non si classifica"
  grep -q '^Sorgente;' <<< "$uscita" || fallito "nessuna intestazione dal progetto di esempio installato: $uscita"
  echo "zepa-calcola installato classifica gli esempi"
}

# Runs the installed (or moved) zepa through its start check with a fresh user
# folder, and checks that it copied every shipped file there.
prova_avvio() {
  local prefisso_reale=$1 utente uscita
  utente=$(cartella_temporanea)
  # No system data folder: the shipped files must be found beside the program.
  uscita=$(cd "$utente" && env XDG_DATA_HOME="$utente/dati" XDG_DATA_DIRS="$utente/nessuna" \
             XDG_RUNTIME_DIR="$utente" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
             "$prefisso_reale/bin/zepa" --prova-avvio) \
    || fallito "zepa installato non si avvia da $prefisso_reale: $uscita"
  grep -qxF "cartella distribuita: $prefisso_reale/share/zepa" <<< "$uscita" \
    || fallito "zepa non usa i file installati in $prefisso_reale: $uscita"
  grep -qxF "finestra principale mostrata" <<< "$uscita" || fallito "finestra principale non mostrata: $uscita"
  [ -f "$utente/dati/zepa/ZEPA.ERR" ] || fallito "nessun file degli errori nella cartella dell'utente"
  local f
  while read -r f; do
    [ -f "$utente/dati/zepa/$f" ] || fallito "$f non copiato nella cartella dell'utente"
  done < <(elenco "$prefisso_reale/share/zepa")
}

avvio() {
  prova_avvio "$installato"
  # Moved elsewhere, the installation still finds its own files.
  local altrove
  altrove=$(cartella_temporanea)
  cp -a "$installato" "$altrove/altro-prefisso"
  prova_avvio "$altrove/altro-prefisso"
  "$altrove/altro-prefisso/bin/zepa-calcola" --separatore . \
    "$altrove/altro-prefisso/share/doc/zepa/esempi/gas-propano.caso" > /dev/null \
    || fallito "zepa-calcola spostato non calcola"
  echo "zepa installato si avvia e trova i suoi file, anche spostato"
}

metadati() {
  local id=$1 versione=$2
  local desktop=$installato/share/applications/$id.desktop
  local metainfo=$installato/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$desktop" || fallito "voce di menu non valida"
  appstreamcli validate --no-net "$metainfo" || fallito "metadati AppStream non validi"

  # The entry's icon is installed under the name it gives.
  local icona
  icona=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$installato/share/icons/hicolor/scalable/apps/$icona.svg" ] || fallito "icona $icona non installata"
  grep -qx 'Exec=zepa' "$desktop" || fallito "la voce di menu non avvia zepa"
  grep -q '^Name\[it\]=\|^Comment\[it\]=' "$desktop" || fallito "voce di menu senza testi italiani"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fallito "i metadati non indicano la voce di menu $id.desktop"

  # The newest release of the metadata and of the changelog is this version.
  local rilascio
  rilascio=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
  [ "$rilascio" = "$versione" ] || fallito "ultima versione nei metadati $rilascio, progetto $versione"
  rilascio=$(zcat "$installato/share/doc/zepa/changelog.gz" | head -n 1 | sed 's/^zepa (\([^)]*\)).*/\1/')
  [ "$rilascio" = "$versione" ] || fallito "ultima versione nel changelog $rilascio, progetto $versione"
  echo "voce di menu, icona e metadati validi"
}

manuali() {
  local pagina avvisi testo opzione
  for pagina in "$installato"/share/man/man1/*.1.gz; do
    avvisi=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>&1 > /dev/null)
    [ -z "$avvisi" ] || fallito "avvisi di man per $(basename "$pagina"): $avvisi"
  done
  # Every option the tool accepts is in its page.
  testo=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$installato/share/man/man1/zepa-calcola.1.gz" 2>/dev/null)
  for opzione in $("$installato/bin/zepa-calcola" --aiuto | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$opzione" <<< "$testo" || fallito "l'opzione $opzione manca dalla pagina di manuale"
  done
  if [ -x "$installato/bin/zepa" ]; then
    testo=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$installato/share/man/man1/zepa.1.gz" 2>/dev/null)
    grep -qF -- --prova-avvio <<< "$testo" || fallito "--prova-avvio manca dalla pagina di zepa"
  fi
  echo "pagine di manuale pulite e complete"
}

deb() {
  local id=$1 versione=$2 cartella=$radice pacchetto campi contenuto
  rm -rf "$cartella"
  mkdir -p "$cartella"
  (cd "$build" && cpack -G DEB -B "$cartella" > "$cartella/cpack.log" 2>&1) \
    || fallito "cpack non riesce: $(tail -n 20 "$cartella/cpack.log")"
  pacchetto=$(ls "$cartella"/zepa_"$versione"_*.deb 2>/dev/null | head -n 1)
  [ -n "$pacchetto" ] || fallito "nessun pacchetto zepa_${versione}_*.deb in $cartella"

  campi=$(dpkg-deb -f "$pacchetto" Package Version Depends Section)
  # Dependencies read from the binaries, plus the SQLite plug-in of Qt and
  # libzip, which the programs load without linking. Qt SVG comes from the
  # programs' SVG module, which the package holds.
  local d
  for d in 'Package: zepa' "Version: $versione" 'libqt6core6' 'libqt6widgets6' 'libqt6sql6 ' 'libqt6sql6-sqlite' \
           'libzip4' 'libqt6svg6' 'libc6'; do
    grep -qF -- "$d" <<< "$campi" || fallito "manca \"$d\" nei campi del pacchetto: $campi"
  done
  contenuto=$(dpkg-deb -c "$pacchetto" | awk '{print $6}')
  grep -qE '^\./usr/lib/(.+/)?zepa/zepa_svg\.so$' <<< "$contenuto" || fallito "manca il modulo SVG nel pacchetto"
  for d in ./usr/bin/zepa-calcola ./usr/share/zepa/ZEPA.ZPR ./usr/share/zepa/TMP.ZPR ./usr/share/zepa/esempio.zpr \
           ./usr/share/man/man1/zepa-calcola.1.gz ./usr/share/doc/zepa/copyright \
           ./usr/share/doc/zepa/changelog.gz; do
    grep -qxF -- "$d" <<< "$contenuto" || fallito "manca $d nel pacchetto"
  done
  if [ -x "$build/bin/zepa" ]; then
    for d in ./usr/bin/zepa ./usr/share/man/man1/zepa.1.gz ./usr/share/applications/"$id".desktop \
             ./usr/share/metainfo/"$id".metainfo.xml ./usr/share/icons/hicolor/scalable/apps/"$id".svg; do
      grep -qxF -- "$d" <<< "$contenuto" || fallito "manca $d nel pacchetto"
    done
  fi
  # Nothing outside /usr.
  if grep -v '^\./$' <<< "$contenuto" | grep -qv '^\./usr/'; then
    fallito "file fuori da /usr: $(grep -v '^\./usr/' <<< "$contenuto")"
  fi
  echo "pacchetto $(basename "$pacchetto") completo"
}

# Debian's own checker finds no error in the package (warnings are shown).
lintian_() {
  local pacchetto
  pacchetto=$(ls "$radice"/zepa_*.deb | head -n 1)
  lintian --fail-on error "$pacchetto" || fallito "lintian trova errori in $(basename "$pacchetto")"
  echo "lintian: nessun errore in $(basename "$pacchetto")"
}

case "$modo" in
  installa) installa ;;
  prefisso_utente) prefisso_utente ;;
  calcola) calcola ;;
  avvio) avvio ;;
  metadati) metadati "$4" "$5" ;;
  manuali) manuali ;;
  deb) deb "$4" "$5" ;;
  lintian) lintian_ ;;
  *) fallito "modo sconosciuto: $modo" ;;
esac
