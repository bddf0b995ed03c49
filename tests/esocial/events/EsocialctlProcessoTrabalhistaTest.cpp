#include <QRegularExpression>

#include "EventosDeTeste.h"

namespace {

// A court case with a 20-digit number: a recognised contract with pay, its end
// and two periods; what the INI does not give (infoTerm, sucessaoVinc,
// baseMudCateg, dependants) must not go out.
QByteArray CausaINI(const QByteArray& id) {
  return "[evtProcTrab]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[infoProcesso]\norigem=1\nnrProcTrab=00012345620245020001\n"
         "[infoProcJud]\ndtSent=10/05/2024\nufVara=SP\ncodMunic=3550308\nidVara=12\n"
         "[ideTrab]\ncpfTrab=12345678909\nnmTrab=MARIA DA SILVA\ndtNascto=20/08/1990\n"
         "[infoContr01]\nindContr=N\ntpContr=1\nindCateg=N\nindNatAtiv=N\nindMotDeslig=N\ncodCateg=101\n"
         "dtInicio=01/02/2022\n"
         "[infoCompl01]\ncodCBO=411010\nnatAtividade=1\n"
         "[remuneracao0101]\ndtRemun=01/02/2022\nvrSalFx=2.500,00\nundSalFixo=5\n"
         "[infovinc01]\ntpRegTrab=1\ntpRegPrev=1\ndtAdm=01/02/2022\ntmpParc=0\n"
         "[duracao01]\nTpContr=1\n"
         "[infoDeslig01]\ndtDeslig=31/01/2024\nmtvDeslig=02\n"
         "[ideEstab01]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoVlr01]\ncompIni=2022-02\ncompFim=2024-01\nindReperc=1\nindenSD=S\nindenAbono=S\n"
         "[abono0101]\nanoBase=2023\n"
         "[idePeriodo01001]\nperRef=2023-01\n"
         "[baseCalculo01001]\nvrBcCpMensal=3500,00\n"
         "[infoAgNocivo01001]\ngrauExp=1\n"
         "[infoFGTS01001]\nvrBcFGTSProcTrab=3500.00\n"
         "[idePeriodo01002]\nperRef=2023-02\n"
         "[baseCalculo01002]\nvrBcCpMensal=3500\nvrBcCp13=3500\n";
}

// A conciliation (15 digits) over a contract already known to eSocial.
QByteArray ConciliacaoINI(const QByteArray& id) {
  return "[evtProcTrab]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[infoProcesso]\norigem=2\nnrProcTrab=123456789012345\n"
         "[infoCCP]\ndtCCP=15/04/2024\ntpCCP=1\ncnpjCCP=12345678000195\n"
         "[ideTrab]\ncpfTrab=12345678909\n"
         "[infoContr01]\nindContr=S\ntpContr=1\nindCateg=N\nindNatAtiv=N\nindMotDeslig=N\nmatricula=0001\n"
         "[ideEstab01]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoVlr01]\ncompIni=2023-01\ncompFim=2023-12\nindReperc=2\n";
}

// The names of the children of the first `grupo` element, in order.
QStringList Filhos(const QByteArray& documento, const QByteArray& grupo, int qual = 0) {
  qsizetype inicio = -1;
  for (int i = 0; i <= qual; ++i) inicio = documento.indexOf("<" + grupo + ">", inicio + 1);
  if (inicio < 0) return {};
  QStringList nomes;
  int nivel = 0;
  for (qsizetype p = inicio + grupo.size() + 2; p < documento.size(); ++p) {
    if (documento[p] != '<') continue;
    if (documento[p + 1] == '/') {
      if (nivel == 0) break;
      --nivel;
      continue;
    }
    const qsizetype fim = documento.indexOf('>', p);
    const QByteArray nome = documento.mid(p + 1, fim - p - 1).split(' ').value(0);
    if (nivel == 0) nomes << QString::fromLatin1(nome.endsWith('/') ? nome.chopped(1) : nome);
    if (documento[fim - 1] != '/') ++nivel;
  }
  return nomes;
}

class EsocialctlProcessoTrabalhista : public ComponenteDeTeste {};

}  // namespace

TEST_F(EsocialctlProcessoTrabalhista, CausaEConciliacao) {
  const TSaidaDoComando s = Esocialctl(
      {"carrega", Grava("causa.ini", CausaINI(IdDeTeste(1))), Grava("ccp.ini", ConciliacaoINI(IdDeTeste(2)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 2) << s.saida.toStdString();
  const QString arquivoCausa = linhas[0].section('\t', 2, 2);
  const QString arquivoCcp = linhas[1].section('\t', 2, 2);
  EXPECT_TRUE(arquivoCausa.endsWith("-S-2500-0.xml"));
  EXPECT_TRUE(arquivoCcp.endsWith("-S-2500-1.xml"));
  ValidoEAssinado(arquivoCausa, "evtProcTrab");
  ValidoEAssinado(arquivoCcp, "evtProcTrab");
  EXPECT_FALSE(QString::fromUtf8(s.saida + s.erros).contains(QRegularExpression("ALERTA:[^\\n]*nrProcTrab")));

  const QByteArray causa = LeArquivoDeTeste(arquivoCausa);
  EXPECT_TRUE(causa.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_EQ(Filhos(causa, "dadosCompl"), QStringList({"infoProcJud"}));
  EXPECT_TRUE(causa.contains("<idVara>0012</idVara>"));
  EXPECT_EQ(Filhos(causa, "infoCompl"), QStringList({"codCBO", "natAtividade", "remuneracao", "infoVinc"}));
  EXPECT_TRUE(causa.contains("<vrSalFx>2500.00</vrSalFx>"));
  EXPECT_EQ(Filhos(causa, "infoVinc"),
            QStringList({"tpRegTrab", "tpRegPrev", "dtAdm", "tmpParc", "duracao", "infoDeslig"}));
  EXPECT_EQ(Filhos(causa, "infoVlr"), QStringList({"compIni", "compFim", "indReperc", "indenSD", "indenAbono",
                                                   "abono", "idePeriodo", "idePeriodo"}));
  EXPECT_EQ(Filhos(causa, "idePeriodo"), QStringList({"perRef", "baseCalculo", "infoFGTS"}));
  EXPECT_TRUE(causa.contains("<vrBcCpMensal>3500.00</vrBcCpMensal>"));
  EXPECT_TRUE(causa.contains("<vrBcFGTSProcTrab>3500.00</vrBcFGTSProcTrab>"));
  EXPECT_TRUE(causa.contains("<grauExp>1</grauExp>"));
  EXPECT_EQ(Filhos(causa, "baseCalculo", 1), QStringList({"vrBcCpMensal", "vrBcCp13"}));
  for (const char* ausente : {"<dependente>", "<infoTerm>", "<sucessaoVinc>", "<baseMudCateg>", "<ideResp>",
                              "<vrRemun>", "<repercProc>"})
    EXPECT_FALSE(causa.contains(ausente)) << ausente;

  const QByteArray ccp = LeArquivoDeTeste(arquivoCcp);
  EXPECT_EQ(Filhos(ccp, "dadosCompl"), QStringList({"infoCCP"}));
  EXPECT_EQ(Filhos(ccp, "ideTrab"), QStringList({"cpfTrab", "infoContr"}));
  EXPECT_FALSE(ccp.contains("<infoCompl>"));
  EXPECT_EQ(Filhos(ccp, "infoVlr"), QStringList({"compIni", "compFim", "indReperc"}));
  EXPECT_TRUE(ccp.contains("<indReperc>2</indReperc>"));

  // Loaded again and rebuilt, the court case is the same document.
  const TSaidaDoComando r = Esocialctl({"carrega", "--refazer", Grava("causa.xml", causa)});
  ASSERT_EQ(r.status, 0) << r.erros.toStdString();
  const QString refeito = Linhas(r.saida).value(0).section('\t', 2, 2);
  EXPECT_EQ(LeArquivoDeTeste(refeito), causa);
  ValidoEAssinado(refeito, "evtProcTrab");
}

TEST_F(EsocialctlProcessoTrabalhista, EntradasRecusadas) {
  const QByteArray causa = CausaINI(IdDeTeste(3));
  struct Caso {
    QByteArray de;
    QByteArray para;
    const char* erro;
  };
  const Caso casos[] = {
      {"vrSalFx=2.500,00", "vrSalFx=12x", "INI: valor inválido em [remuneracao0101] vrSalFx=12x"},
      {"vrSalFx=2.500,00\n", "", "INI: valor inválido em [remuneracao0101] vrSalFx="},
      {"dtSent=10/05/2024", "dtSent=31/02/2024", "INI: data inválida em [infoProcJud] dtSent=31/02/2024"},
      {"mtvDeslig=02\n", "mtvDeslig=02\npercAliment=abc\n", "INI: valor inválido em [infoDeslig01] percAliment=abc"},
      {"vrBcFGTSProcTrab=3500.00", "vrBcFGTSProcTrab=3500.00\nvrBcFGTSSefip=mil",
       "INI: valor inválido em [infoFGTS01001] vrBcFGTSSefip=mil"},
  };
  for (const Caso& caso : casos) {
    QByteArray ini = causa;
    ini.replace(caso.de, caso.para);
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("ruim.ini", ini)});
    EXPECT_EQ(s.status, 1) << caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), QStringLiteral("esocialctl: ") + QString::fromUtf8(caso.erro) + "\n");
    EXPECT_TRUE(Salvos().isEmpty()) << caso.erro;
  }
}
