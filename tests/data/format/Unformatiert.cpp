// A file the format check must refuse.
int  Summe(int a,int b){return a+b;}
