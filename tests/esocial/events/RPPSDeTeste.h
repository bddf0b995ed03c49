#pragma once

#include <QByteArray>

// A servant's June 2024 pay: the month in the first statement (rubrics typed
// with decimal comma and point), an earlier period in the second.
inline QByteArray RemuneracaoRPPSINI(const QByteArray& id) {
  return "[evtRmnRPPS]\nId=" + id +
         "\n[ideEvento]\nindRetif=1\nindApuracao=1\nperApur=2024-06\nverProc=Brisca 8.0\n"
         "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678\n"
         "[ideTrabalhador]\ncpfTrab=12345678909\nnmTrab=MARIA DA SILVA\ndtNascto=10/05/1980\n"
         "[dmDev001]\nideDmDev=FOLHA202406\ncodCateg=301\n"
         "[ideEstab001001]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[remunPerApur0010011]\nmatricula=SERV001\n"
         "[itensRemun0010011001]\ncodRubr=1000\nideTabRubr=RUBR\nvrRubr=5432,10\n"
         "[itensRemun0010011002]\ncodRubr=1010\nideTabRubr=RUBR\nqtdRubr=1,5\nfatorRubr=1,5\nvrRubr=321.45\n"
         "[dmDev002]\nideDmDev=DIF202405\ncodCateg=301\n"
         "[idePeriodo002001]\nperRef=2024-05\n"
         "[ideEstab002001001]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[remunPerAnt0020010011]\nmatricula=SERV001\n"
         "[itensRemun0020010011001]\ncodRubr=1000\nideTabRubr=RUBR\nvrRubr=250,00\n";
}

// A pension with court-ordered arrears (months with a decimal place, one
// lawyer, no expenses), two rubrics of June and one of April.
inline QByteArray BeneficioRPPSINI(const QByteArray& id) {
  return "[evtBenPrRP]\nId=" + id +
         "\n[ideEvento]\nperApur=2024-06\nverProc=Brisca 8.0\n"
         "[ideEmpregador]\nnrInsc=12345678\n"
         "[ideBenef]\ncpfBenef=12345678909\n"
         "[dmDev001]\nideDmDev=BEN202406\nnrBeneficio=BEN0001\nindRRA=S\n"
         "[infoRRA001]\ntpProcRRA=1\nnrProcRRA=12345678901234567890\ndescRRA=ACAO JUDICIAL\nqtdMesesRRA=12,5\n"
         "[ideAdv00101]\nnrInsc=12345678000195\ntpInsc=1\nvlrAdv=1.500,00\n"
         "[ideEstab001001]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[itensRemun001001001]\ncodRubr=2000\nideTabRubr=RUBR\nvrRubr=3000,00\n"
         "[itensRemun001001002]\ncodRubr=2010\nideTabRubr=RUBR\nvrRubr=150,00\n"
         "[idePeriodo001001]\nperRef=2024-04\n"
         "[ideEstab001001001]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[itensRemun001001001001]\ncodRubr=2000\nideTabRubr=RUBR\nvrRubr=100,00\n";
}
