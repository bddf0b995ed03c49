// esocialctl's verbs over the eSocial code tables and the event matrix:
//   esocialctl codigo ENUM [TEXT]
//   esocialctl matriz
//   esocialctl tipo --versao VERSAO FILE
#include "Tabelas.h"

#include <QFile>
#include <cstdio>
#include <functional>
#include <optional>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "esocial/framework/TabelasDeCodigoseSocial.h"

namespace {

// An enumeration as the tool reaches it: how many values it has, the code of
// each one, and the decoder a caller would use (none for the enumerations that
// are only ever written). The codes come from the enumeration's own ToStr, so
// the special rules show; the enumerations only ever read show their table.
struct TEnumeracao {
  const char* nome;
  int quantidade;
  std::function<QString(int)> codigo;
  std::function<int(bool&, const QString&)> valor;
};

template <typename E>
int Quantidade() {
  return static_cast<int>(TCodigosDe<E>::quantidade);
}

#define AMBOS(E, Nome)                                                              \
  TEnumeracao {                                                                     \
    #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); },      \
        [](bool& ok, const QString& t) { return static_cast<int>(StrTo##Nome(ok, t)); } \
  }
#define PARA_CODIGO(E, Nome) \
  TEnumeracao { #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); }, nullptr }
#define DO_CODIGO(E, Nome)                                                                        \
  TEnumeracao {                                                                                   \
    #E, Quantidade<E>(), [](int i) { return CodigoDoValor(static_cast<E>(i)); },                 \
        [](bool& ok, const QString& t) { return static_cast<int>(StrTo##Nome(ok, t)); }           \
  }
#define EXATO(E, Nome)                                                                       \
  TEnumeracao {                                                                              \
    #E, Quantidade<E>(), [](int i) { return Nome##ToStr(static_cast<E>(i)); },               \
        [](bool&, const QString& t) { return static_cast<int>(StrTo##Nome(t)); }             \
  }
#define SO_EXATO(E, Nome)                                                                    \
  TEnumeracao {                                                                              \
    #E, Quantidade<E>(), [](int i) { return CodigoDoValor(static_cast<E>(i)); },             \
        [](bool&, const QString& t) { return static_cast<int>(StrTo##Nome(t)); }             \
  }

const std::vector<TEnumeracao>& Enumeracoes() {
  static const std::vector<TEnumeracao> lista = {
  AMBOS(TTipoAmbiente, TipoAmbiente),
  PARA_CODIGO(TTipoEmissao, TipoEmissao),
  AMBOS(TTipoEvento, TipoEvento),
  EXATO(TVersaoeSocial, VersaoeSocial),
  PARA_CODIGO(TeSocialSchema, SchemaeSocial),
  AMBOS(TServicoeSocial, ServicoeSocial),
  AMBOS(tpSimNao, SimNao),
  AMBOS(tpSimNaoFacultativo, SimNaoFacultativo),
  PARA_CODIGO(tpSimFacultativo, SimFacultativo),
  AMBOS(tpNatEstagio, NatEstagio),
  AMBOS(tpIndConstr, IndConstr),
  AMBOS(tpIndOptRegEletron, IndOptRegEletron),
  AMBOS(tpIndAcordoIsenMulta, IndAcordoIsenMulta),
  AMBOS(tpOpcFGTS, OpcFGTS),
  AMBOS(tpIndProvim, IndProvim),
  AMBOS(tpResAso, ResAso),
  AMBOS(tpOrdExame, OrdExame),
  AMBOS(tpIndOpcCP, IndOpcCP),
  AMBOS(tpExtDecisao, ExtDecisao),
  AMBOS(tpTpInscContrat, TpInscContrat),
  AMBOS(tpTpInscProp, TpInscProp),
  AMBOS(tpIndAutoria, IndAutoria),
  AMBOS(tpIndRetif, IndRetif),
  AMBOS(tpIndApuracao, IndApuracao),
  AMBOS(tpTpProcRRA, TpProcRRA),
  AMBOS(tpTpProcRet, TpProcRet),
  AMBOS(tpTpAval, TpAval),
  AMBOS(tpTpProf, TpProf),
  AMBOS(tpNacProf, NacProf),
  AMBOS(tpRepercProc, RepercProc),
  AMBOS(tpOrigem, Origem),
  AMBOS(tpIndAprend, IndAprend),
  AMBOS(tpIndApurIR, IndApurIR),
  EXATO(tpTpPenMorte, TpPenMorte),
  AMBOS(tpTpRegTrab, TpRegTrab),
  AMBOS(tpIndSubstPatr, IndSubstPatr),
  AMBOS(tpIndDesFolha, IndDesFolha),
  AMBOS(tpIndSubstPatrObra, IndSubstPatrObra),
  AMBOS(tpNatAtividade, NatAtividade),
  AMBOS(tpUtilizEPC, UtilizEPC),
  AMBOS(tpUtilizEPI, UtilizEPI),
  AMBOS(tpTmpResid, TmpResid),
  AMBOS(tpIndAdmissao, IndAdmissao),
  AMBOS(tpTpContr, TpContr),
  AMBOS(tpTpCat, TpCat),
  AMBOS(tpIniciatCAT, IniciatCAT),
  AMBOS(tpAliqRat, AliqRat),
  AMBOS(tpIndMV, IndMV),
  AMBOS(tpIndNIF, IndNIF),
  AMBOS(tpLocalAmb, LocalAmb),
  AMBOS(tpInfOnus, InfOnus),
  AMBOS(tpInfOnusRemun, InfOnusRemun),
  AMBOS(tpModTreiCap, ModTreiCap),
  AMBOS(tpTpCCP, TpCCP),
  PARA_CODIGO(tpIndReperc, IndReperc),
  AMBOS(tpTpPrev, TpPrev),
  AMBOS(tpIndTpDeducaoSusp, IndTpDeducaoSusp),
  AMBOS(tpMtvSuspensao, MtvSuspensao),
  AMBOS(tpModoLancamento, ModoLancamento),
  AMBOS(tpTpPlanRP, TpPlanRP),
  AMBOS(tpTpRegPrev, TpRegPrev),
  AMBOS(tpTpRegPrevCedido, TpRegPrevCedido),
  AMBOS(tpLateralidade, Lateralidade),
  AMBOS(tpIndCoop, IndCoop),
  AMBOS(tpIndSimples, IndSimples),
  AMBOS(tpTpCaepf, TpCaepf),
  AMBOS(tpPensAlim, PensAlim),
  AMBOS(tpIndRemun, IndRemun),
  AMBOS(tpTpRegJor, TpRegJor),
  AMBOS(tpIndResult, IndResult),
  AMBOS(tpTpProc, TpProc),
  AMBOS(tpTpTrib, TpTrib),
  AMBOS(tpGrauExp, GrauExp),
  AMBOS(tpTpRubr, TpRubr),
  AMBOS(tpAcumCargo, AcumCargo),
  AMBOS(tpContagemEsp, ContagemEsp),
  AMBOS(tpTpAcidTransito, TpAcidTransito),
  AMBOS(tpMtvAlter, MtvAlter),
  AMBOS(tpTmpParc, TmpParc),
  SO_EXATO(tpPensaoAlim, PensaoAlim),
  AMBOS(tpIndCumprParc, IndCumprParc),
  AMBOS(tpTpPgto, TpPgto),
  AMBOS(tpTpTreiCap, TpTreiCap),
  DO_CODIGO(tpPercTransf, PercTransf),
  AMBOS(tpIndComerc, IndComerc),
  AMBOS(tpTpExameOcup, TpExameOcup),
  EXATO(tpIdeOC, IdeOC),
  AMBOS(tpTpInsc, TpInsc),
  AMBOS(tpIndAquis, IndAquis),
  AMBOS(tpIndTpDeducao, IndTpDeducao),
  AMBOS(tpTpReint, TpReint),
  AMBOS(tpNivEstagio, NivEstagio),
  AMBOS(tpProcEmi, ProcEmi),
  AMBOS(tpUndSalFixo, UndSalFixo),
  AMBOS(tpTpAdmissao, TpAdmissao),
  AMBOS(tpTpLocal, TpLocal),
  AMBOS(tpTpAcConv, TpAcConv),
  AMBOS(tpCodIncFGTS, CodIncFGTS),
  AMBOS(tpCondIng, CondIng),
  AMBOS(tpDia, Dia),
  AMBOS(tpTpJornada, TpJornada),
  AMBOS(tpCodIncCPRP, CodIncCPRP),
  PARA_CODIGO(tpRelDep, RelDep),
  AMBOS(tpTpContrProcTrab, TpContrProcTrab),
  AMBOS(tpIndMatProc, IndMatProc),
  AMBOS(tpCategoriaCnh, CategoriaCnh),
  AMBOS(tpTpProv, TpProv),
  AMBOS(tpTpDep, TpDep),
  EXATO(tpMotCessBenef, MotCessBenef),
  AMBOS(tpClassTrabEstrang, ClassTrabEstrang),
  AMBOS(tpIndSusp, IndSusp),
  AMBOS(tpClassTrib, ClassTrib),
  AMBOS(tpCodIncCP, CodIncCP),
  AMBOS(tpCodMotAfast, CodMotAfast),
  AMBOS(tpCodIncIRRF, CodIncIRRF),
  };
  return lista;
}

void Escreve(FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), saida);
}

int Falha(const QString& texto, int status) {
  Escreve(stderr, QStringLiteral("esocialctl: ") + texto + QLatin1Char('\n'));
  return status;
}

const TEnumeracao* EnumeracaoDoNome(const QString& nome) {
  for (const TEnumeracao& e : Enumeracoes())
    if (nome == QLatin1String(e.nome)) return &e;
  return nullptr;
}

std::optional<TVersaoeSocial> VersaoDoIdentificador(const QString& nome) {
  for (int i = 0; i <= static_cast<int>(TVersaoeSocial::veS01_02_00); ++i)
    if (nome == IdentificadorDaVersaoeSocial(static_cast<TVersaoeSocial>(i))) return static_cast<TVersaoeSocial>(i);
  return std::nullopt;
}

}  // namespace

int UsoTabelas() {
  std::fputs(
      "     esocialctl codigo <enumeração> [<texto>]\n"
      "     esocialctl matriz\n"
      "     esocialctl tipo --versao <versão> <arquivo>\n",
      stderr);
  return 2;
}

int Codigo(const QStringList& args) {
  if (args.isEmpty() || args.size() > 2) return UsoTabelas();
  const TEnumeracao* e = EnumeracaoDoNome(args.at(0));
  if (!e) return Falha(QStringLiteral("enumeração desconhecida: ") + args.at(0), 2);
  if (args.size() == 1) {
    for (int i = 0; i < e->quantidade; ++i) Escreve(stdout, QString::number(i) + QLatin1Char('\t') + e->codigo(i) + QLatin1Char('\n'));
    return 0;
  }
  if (!e->valor) return Falha(QStringLiteral("enumeração sem conversão de texto: ") + args.at(0), 2);
  bool ok = true;
  int valor = 0;
  try {
    valor = e->valor(ok, args.at(1));
  } catch (const dfe::EDFeException& erro) {
    return Falha(erro.Texto(), 1);
  }
  Escreve(stdout, QString::number(valor) + QLatin1Char('\t') + e->codigo(valor) + QLatin1Char('\t') +
                      (ok ? QStringLiteral("ok") : QStringLiteral("falha")) + QLatin1Char('\n'));
  return 0;
}

int Matriz(const QStringList& args) {
  if (!args.isEmpty()) return UsoTabelas();
  for (const TRecMatrixEventoInfo& linha : MatrizEventoseSocial()) {
    const QStringList campos = {IdentificadorDoTipoEvento(linha.TipoEvento), linha.Codigo,
                                IdentificadorDaVersaoeSocial(linha.Versao),   linha.RotuloVersao,
                                linha.NomeEvento,                             IdentificadorDoSchemaeSocial(linha.Schema),
                                linha.NomeSchema};
    Escreve(stdout, campos.join(QLatin1Char('\t')) + QLatin1Char('\n'));
  }
  return 0;
}

std::optional<TVersaoeSocial> VersaoDoArgumento(const QString& nome) { return VersaoDoIdentificador(nome); }

int LeArquivoDeTexto(const QString& caminho, QString& texto) {
  QFile arquivo(caminho);
  if (!arquivo.exists()) return Falha(QStringLiteral("Arquivo: ") + caminho + QStringLiteral(" não encontrado."), 1);
  if (!arquivo.open(QIODevice::ReadOnly))
    return Falha(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QLatin1Char('.'), 1);
  texto = QString::fromUtf8(arquivo.readAll());
  return 0;
}

TTipoEvento TipoDoTexto(bool& ok, const QString& texto, TVersaoeSocial versao) {
  // XML or INI by the first character that is not blank.
  for (const QChar c : texto) {
    if (c.isSpace()) continue;
    if (c == QLatin1Char('<')) return TipoEventoDoXml(ok, texto, versao);
    break;
  }
  return TipoEventoDoIni(ok, texto, versao);
}

int Tipo(const QStringList& args) {
  if (args.size() != 3 || args.at(0) != QLatin1String("--versao")) return UsoTabelas();
  const auto versao = VersaoDoArgumento(args.at(1));
  if (!versao) return Falha(QStringLiteral("versão desconhecida: ") + args.at(1), 2);
  QString texto;
  if (const int status = LeArquivoDeTexto(args.at(2), texto)) return status;
  bool ok = false;
  const TTipoEvento tipo = TipoDoTexto(ok, texto, *versao);
  Escreve(stdout, IdentificadorDoTipoEvento(tipo) + QLatin1Char('\t') + TipoEventoToStr(tipo) + QLatin1Char('\t') +
                      (ok ? QLatin1Char('S') : QLatin1Char('N')) + QLatin1Char('\n'));
  return 0;
}
