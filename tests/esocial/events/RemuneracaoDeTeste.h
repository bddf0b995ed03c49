#pragma once

#include <QByteArray>

// A June 2024 pay: the first statement with one establishment, one pay item
// with three rubrics typed as offices type them (a quantity and a factor with
// decimal comma) and harmful agents; the second statement with two rubrics.
inline QByteArray RemuneracaoINI(const QByteArray& id) {
  return "[evtRemun]\nId=" + id +
         "\n[ideEvento]\nindRetif=1\nindApuracao=1\nperApur=2024-06\nverProc=Brisca 8.0\n"
         "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678\n"
         "[ideTrabalhador]\ncpfTrab=12345678909\nnisTrab=12345678901\n"
         "[dmDev001]\nideDmDev=FOLHA202406\ncodCateg=101\n"
         "[ideEstabLot001001]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=LOT01\n"
         "[remunPerApur0010011]\nmatricula=001.00012-3\nindSimples=0\n"
         "[itensRemun0010011001]\ncodRubr=1000\nideTabRubr=RUBR\nqtdRubr=10,5\nvrRubr=2500,00\n"
         "[itensRemun0010011002]\ncodRubr=1010\nideTabRubr=RUBR\nfatorRubr=1,5\nvrRubr=350.75\n"
         "[itensRemun0010011003]\ncodRubr=9201\nideTabRubr=RUBR\nvrRubr=1.234,56\n"
         "[infoAgNocivo0010011]\ngrauExp=1\n"
         "[dmDev002]\nideDmDev=ADIANT202406\ncodCateg=101\n"
         "[ideEstabLot002001]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=LOT01\n"
         "[remunPerApur0020011]\nmatricula=001.00012-3\nindSimples=0\n"
         "[itensRemun0020011001]\ncodRubr=1020\nideTabRubr=RUBR\nvrRubr=1000\n"
         "[itensRemun0020011002]\ncodRubr=9200\nideTabRubr=RUBR\nvrRubr=80,00\n"
         "[infoAgNocivo0020011]\ngrauExp=1\n";
}

// The 13th salary of 2024: an annual period.
inline QByteArray RemuneracaoAnualINI(const QByteArray& id) {
  return "[evtRemun]\nId=" + id +
         "\n[ideEvento]\nindApuracao=2\nperApur=2024\nverProc=Brisca 8.0\n"
         "[ideEmpregador]\nnrInsc=12345678\n"
         "[ideTrabalhador]\ncpfTrab=12345678909\n"
         "[dmDev001]\nideDmDev=13SAL2024\ncodCateg=101\n"
         "[ideEstabLot001001]\nnrInsc=12345678000195\ncodLotacao=LOT01\n"
         "[remunPerApur0010011]\nmatricula=001.00012-3\nindSimples=0\n"
         "[itensRemun0010011001]\ncodRubr=5001\nideTabRubr=RUBR\nvrRubr=2500,00\n";
}
