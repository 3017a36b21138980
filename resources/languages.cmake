# The languages the program speaks besides English, by their codes: each has its
# catalog (translations/vantrel_<code>.ts) and its help file (Vantrel.<code>.hlp.in).
# A new language is one more code here, with those two files.
set(VANTREL_LANGUAGES da de)
