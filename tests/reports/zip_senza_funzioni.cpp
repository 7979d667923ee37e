// A library under libzip's name that holds none of its functions: what a
// damaged or foreign installation may put first on the search path.
extern "C" {
int zepa_nessuna_funzione_zip = 0;
}
