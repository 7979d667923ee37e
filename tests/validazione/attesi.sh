#!/usr/bin/env bash
# The expected values of the validation table, computed outside the program:
# GNU bc -l at 50 decimal digits, with the formulas of the method written out
# below, one line per quantity, in the order the method takes them. Later
# steps start from each result as computed, never from its display (rate
# "##0.00E+00", Vz and extents to two decimals, t whole): nothing is rounded
# here, and the displayed results (vis.*) are the computed values.
#
# Usage: bash attesi.sh > attesi.tsv   (one line per quantity: case, key, value)
set -euo pipefail
cd "$(dirname "$0")"
export BC_LINE_LENGTH=0

# A number of a case file as a bc expression, exactly: 2.5E-06 -> (2.5/10^6).
num() {
  local t=$1
  if [[ $t =~ ^([-+]?[0-9]*\.?[0-9]*)[eE]([-+]?)([0-9]+)$ ]]; then
    local m=${BASH_REMATCH[1]} s=${BASH_REMATCH[2]} e=$((10#${BASH_REMATCH[3]}))
    if [[ $s == - ]]; then echo "($m/10^$e)"; else echo "($m*10^$e)"; fi
  else
    echo "($t)"
  fi
}

PRELUDIO='
scale = 50
/* x^y for x > 0 */
define pw(x, y) { return e(y * l(x)); }
/* the constants of the method */
rr = 8314; pa = 101300; gg = 9.81; w = 0.5; pi = 3.14; base = 2.7172; tr = 293
/* one third as the method rounds it: the single-precision float nearest 1/3 */
u3 = 0.3333333432674407958984375
'

calcola() {
  local file=$1 caso
  caso=$(basename "$file" .caso)
  declare -A v=()
  while IFS= read -r riga; do
    [[ -z $riga || $riga == \#* ]] && continue
    v["${riga%%=*}"]="${riga#*=}"
  done < "$file"
  x() { num "${v[$1]}"; }
  local p="$PRELUDIO"
  p+="
  m = $(x t_MassaMolecolare); k = $(x T_FattoreSicurezza); lel = $(x T_LEL); lelp = $(x T_LELp)
  ta = $(x T_TemperaturaAmbiente); f = $(x T_FattoreEfficacia); c0 = $(x T_ricambi); x0 = $(x T_Xo)
  "
  if [[ ${v[t_stato]} == "gas o vapore in singola fase" ]]; then
    if [[ -n ${v[T_stato_1]:-} ]]; then
      p+="gvis = $(x T_stato_1)
      "
    else
      p+="
      ga = $(x T_CpCv); p = $(x T_stato_2); t = $(x T_stato_3); a = $(x T_area_1); c = $(x T_area_0)
      rc = pw(2 / (ga + 1), ga / (ga - 1));  print \"gas.rc\t\", rc, \"\n\"
      ee = (ga + 1) / (ga - 1);              print \"gas.e\t\", ee, \"\n\"
      pap = pa / p;                          print \"gas.pap\t\", pap, \"\n\"
      if (pap < rc) {
        y = 1
      } else {
        f1 = pw(pw((ga + 1) / 2, ee) * (2 / (ga - 1)), 0.5); print \"gas.F1\t\", f1, \"\n\"
        f2 = pw(1 - pw(pap, (ga - 1) / ga), 0.5);          print \"gas.F2\t\", f2, \"\n\"
        f3 = pw(pap, 1 / ga);                              print \"gas.F3\t\", f3, \"\n\"
        y = f1 * (f2 * f3)
      }
      print \"gas.Y\t\", y, \"\n\"
      psi = pw(ga * pw(2 / (ga + 1), ee), 0.5); print \"gas.psi\t\", psi, \"\n\"
      q = p / pw(t * rr / m, 0.5);              print \"gas.q\t\", q, \"\n\"
      g = q * (psi * (a * (c * y)));            print \"gas.G\t\", g, \"\n\"
      gvis = g
      "
    fi
  else
    if [[ -n ${v[T_stato_lne_1]:-} ]]; then
      p+="qvis = $(x T_stato_lne_1)
      "
    else
      p+="
      c = $(x T_area_0); a = $(x T_area_1); rho = $(x T_DensAsso)
      hl = $(x T_stato_lne_2); hf = $(x T_stato_lne_3); pl = $(x T_stato_lne_4)
      ph = gg * (rho * (hl - hf));                       print \"liq.ph\t\", ph, \"\n\"
      pt = ph + pl;                                      print \"liq.pt\t\", pt, \"\n\"
      ql = pw((pt - pa) * (rho * 2), 0.5) * (a * c);     print \"liq.Q\t\", ql, \"\n\"
      qvis = ql
      "
    fi
    p+="
    print \"vis.Qliq\t\", qvis, \"\n\"
    rho = $(x T_DensAsso); ti = $(x T_stato_lne_5); hm = $(x T_stato_lne_6); pv = $(x T_TensioneVapore)
    t = $(x T_stato_lne_7)
    qv = qvis / rho;                     print \"poz.Qv\t\", qv, \"\n\"
    ap = ti * qv / hm;                   print \"poz.Ap\t\", ap, \"\n\"
    r = pw(ap / pi, 0.5);                print \"poz.r\t\", r, \"\n\"
    a = 2 * ap / 1000;                   print \"poz.a\t\", a, \"\n\"
    b = pw(w, 0.78);                     print \"poz.b\t\", b, \"\n\"
    c = pw(r, -0.11);                    print \"poz.c\t\", c, \"\n\"
    d = (pa * m / rr) / t;               print \"poz.d\t\", d, \"\n\"
    e1 = 1 + pv / (pa - pv);             print \"poz.e\t\", e1, \"\n\"
    ll = l(e1) / l(base);                print \"poz.L\t\", ll, \"\n\"
    g = a * b * c * d * ll;              print \"poz.G\t\", g, \"\n\"
    gvis = g
    "
  fi
  p+="
  print \"vis.G\t\", gvis, \"\n\"
  va = gvis / k;             print \"vol.a\t\", va, \"\n\"
  vb = va / lel;             print \"vol.b\t\", vb, \"\n\"
  vq = (ta * vb) / tr;       print \"vol.q\t\", vq, \"\n\"
  vz = (vq * f) / c0;        print \"vol.Vz\t\", vz, \"\n\"
  vs = (k * lelp) / x0;      print \"vol.s\t\", vs, \"\n\"
  vt = (l(vs) / l(base)) * (-f / c0); print \"vol.t\t\", vt, \"\n\"
  print \"vis.Vz\t\", vz, \"\n\"
  print \"vis.t\t\", vt, \"\n\"
  "
  if [[ ${v[c_luogo]} != aperto && -n ${v[T_volume]:-} ]]; then
    p+="v0 = $(x T_volume); print \"zona.Vmax\t\", 0.7 * v0, \"\n\"; print \"zona.V08\t\", v0 / 8, \"\n\"
    "
  else
    p+="print \"zona.Vmax\t\", 6000, \"\n\"
    "
  fi
  if [[ ${v[t_stato]} == "gas o vapore in singola fase" ]]; then
    case ${v[T_ConfiguraEstensione]} in
      "forma sferica")
        local dv=2; [[ ${v[C_livelloSuolo]} == "Sì" ]] && dv=4
        p+="
        r = pw(3 * vz / pi / $dv, u3);        print \"sfg.r\t\", r, \"\n\"
        s = (4 / 3 * pi) * r ^ 3;           print \"sfg.V\t\", s, \"\n\"
        if (s < vz) { r = pw(vz * 3 / 4 / pi, u3); print \"sfg.rc\t\", r, \"\n\" }
        print \"vis.r\t\", r, \"\n\"; print \"vis.h\t\", r, \"\n\"
        " ;;
      "forma sferica BGT SHA1")
        p+="
        r = 45.6 * pw(gvis, 0.55);          print \"bgt.r\t\", r, \"\n\"
        s = (4 / 3 * pi) * r ^ 3;           print \"bgt.V\t\", s, \"\n\"
        if (s < vz) { r = pw(vz * 3 / 4 / pi, u3); print \"bgt.rc\t\", r, \"\n\" }
        print \"vis.r\t\", r, \"\n\"; print \"vis.h\t\", r, \"\n\"
        " ;;
      "forma cilindrica flusso sonico")
        p+="
        p = $(x T_stato_2); a = $(x T_area_1)
        h = 16.5 * pw(p / 100000, 0.5) * pw(m, -0.4) * pw((lelp * k) / 100, -1) * pw(a, 0.5)
        print \"son.h\t\", h, \"\n\"
        print \"vis.h\t\", h, \"\n\"
        r = pw((vz / pi) / h, 0.5);         print \"cil.r\t\", r, \"\n\"
        print \"vis.r\t\", r, \"\n\"
        " ;;
      "forma cilindrica flusso sub-sonico")
        p+="
        r = pw(gvis * 86400 / m / k / lelp / 0.5, 0.55); print \"sub.r\t\", r, \"\n\"
        print \"sub.su\t\", 0.5 * r, \"\n\"
        print \"sub.giu\t\", 1.2 * r, \"\n\"
        print \"vis.r\t\", r, \"\n\"; print \"vis.h\t\", 1.2 * r, \"\n\"
        " ;;
    esac
  else
    p+="
    if (pv <= 20000) { al = 0.26; be = -0.2; gm = -0.25; de = 0.67 } else { al = 0.1; be = -0.1; gm = -0.26; de = 0.7 }
    ap = ti * (qvis / rho) / hm;          print \"lne.Ap\t\", ap, \"\n\"
    rp = pw(ap / pi, 0.5);                print \"lne.rp\t\", rp, \"\n\"
    r = pw(pv / 100000, al) * pw(m, be) * pw(lelp * k, gm) * pw(ap, de) * (4 - 0.5); print \"lne.R\t\", r, \"\n\"
    h = r * 0.4;                          print \"lne.h\t\", h, \"\n\"
    s = h * (r ^ 2 * pi);                 print \"lne.V\t\", s, \"\n\"
    if (s <= vz) {
      h = r / 2;                          print \"lne.hc\t\", h, \"\n\"
      r = pw(((vz + h * (rp ^ 2 * pi)) / pi) / h, 0.5); print \"lne.Rc\t\", r, \"\n\"
    }
    print \"vis.r\t\", r, \"\n\"; print \"vis.h\t\", h, \"\n\"
    "
  fi
  # Trailing zeros dropped: 6.000... -> 6, .05200... -> .052
  bc -l <<< "$p" | sed -E 's/(\.[0-9]*[1-9])0+$/\1/; s/\.0+$//' | sed "s/^/$caso\t/"
}

echo "# Valori attesi della tabella di validazione: calcolati con GNU bc -l (50 cifre decimali) da tests/validazione/attesi.sh."
echo "# caso	grandezza	valore"
for f in casi/*.caso; do
  calcola "$f"
done
