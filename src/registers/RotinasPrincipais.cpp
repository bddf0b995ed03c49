#include "registers/RotinasPrincipais.h"

#include "datamodules/RegistrosPrincipais.h"
#include "registers/CadEventos.h"
#include "registers/CadPerfilEmpresa.h"
#include "registers/CadSindicatos.h"

namespace {

bool NoFim(const TTabelaDePesquisa& pesquisa) { return !pesquisa.Ativa() || pesquisa.Fim() || pesquisa.Linha() < 0; }

QString Texto(const TCursorDeDados& linha, const char* coluna) {
  return linha.Valor(QString::fromLatin1(coluna)).toString();
}

int Inteiro(const TCursorDeDados& linha, const char* coluna, int seNulo) {
  const QVariant v = linha.Valor(QString::fromLatin1(coluna));
  return v.isNull() ? seNulo : v.toInt();
}

double Numero(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = linha.Valor(QString::fromLatin1(coluna));
  return v.isNull() ? 0.0 : v.toString().toDouble();
}

}  // namespace

void ClssCadSindicatosLeRegistro(TClssCadSindicatos& s, TRegistrosPrincipais& registros) {
  s.Limpa();
  const TTabelaDePesquisa& linha = registros.TabelaPesquisaCadSindicatos();
  if (NoFim(linha)) return;
  s.Codigo = Texto(linha, "CODIGO");
  s.CNPJ = Texto(linha, "CPF_CNPJ");
  s.Nome = Texto(linha, "NOME").trimmed();
  s.Endereco.Logradouro = Texto(linha, "ENDERECO");
  s.Endereco.Numero = Texto(linha, "NUMERO");
  s.Endereco.Bairro = Texto(linha, "BAIRRO");
  s.Endereco.Cep = Texto(linha, "CEP");
  s.Endereco.Cidade.Nome = Texto(linha, "CIDADE");
  s.Telefone = Texto(linha, "TELEFONE");
  s.Email = Texto(linha, "EMAIL");
  s.Contato = Texto(linha, "CONTATO");
  s.MesDataBase = Inteiro(linha, "MESDATABASE", 0);
  s.NumMesesMedia = Inteiro(linha, "NUMMESESMEDIA", 0);
  // Last: locating the state re-reads the main registers.
  TClssCadUF& estado = s.Endereco.Cidade.Estado;
  estado.UF = Texto(linha, "ESTADO");
  if (registros.TabelaCadUF().Ativa() && estado.Localiza(QStringLiteral("UF"), estado.UF)) estado.LeRegistro();
}

void ClssCadPerfilEmpresaLeRegistro(TClssCadPerfilEmpresa& p, TRegistrosPrincipais& registros) {
  const TTabelaDePesquisa& linha = registros.TabelaPesquisaCadPerfisEmpresa();
  if (NoFim(linha)) return;
  p.Id = Inteiro(linha, "IDPERFIL", -1);
  p.Codigo = Inteiro(linha, "CODIGO", -1);
  p.Descricao = Texto(linha, "DESCRICAO");
  p.TipoTributacao = Texto(linha, "TIPOTRIBUTACAO");
  p.ESocialClassTrib = Texto(linha, "ESOCIALCLASSTRIB");
  p.IndCoop = Texto(linha, "INDCOOP");
  p.IndConstr = Texto(linha, "INDCONSTR");
  p.IndDesFolha = Texto(linha, "INDDESFOLHA");
  p.IndEntiEducat = Texto(linha, "INDENTIEDUCAT");
  p.IndEntTrabTemp = Texto(linha, "INDENTTRABTEMP");
  p.OptaSimples = Texto(linha, "OPTASIMPLES");
  p.EmpSimplesTipoTributINSS = Texto(linha, "EMPSIMPLESTIPOTRIBUTINSS");
  p.PorteEmpresa = Texto(linha, "PORTEEMPRESA");
  p.IRPJCodRecolhimento = Texto(linha, "IRPJCODRECOLHIMENTO");
  p.CSLLCodRecolhimento = Texto(linha, "CSLLCODRECOLHIMENTO");
  p.PISCodRecolhimento = Texto(linha, "PISCODRECOLHIMENTO");
  p.COFINSCodRecolhimento = Texto(linha, "COFINSCODRECOLHIMENTO");
  p.ISSCodRecolhimento = Texto(linha, "ISSCODRECOLHIMENTO");
  p.INSSCodRecolhimento = Texto(linha, "INSSCODRECOLHIMENTO");
  p.IRPJAliquota1 = Numero(linha, "IRPJALIQUOTA1");
  p.IRPJAliquota2 = Numero(linha, "IRPJALIQUOTA2");
  p.TipoIdentificador = Texto(linha, "TIPOIDENTIFICADOR");
  p.CodFPAS = Texto(linha, "COD_FPAS");
  p.INSSTaxaEmpresa1 = Numero(linha, "INSSTAXAEMPRESA1");
  p.CodTerceiros = Texto(linha, "CODTERCEIR");
  p.TaxaTerceiros1 = Numero(linha, "TAXATERCEIROS1");
  p.UsaProLabore = Texto(linha, "USAPROLABORE") == QLatin1String("S");
  p.CalculosAutomaticos = Texto(linha, "CALCAUTOMATICOS") == QLatin1String("S");
  p.NatJuridica = Texto(linha, "NATJURIDIC");
  p.FGTSCentralizadora = Texto(linha, "FGTSCENTRALIZADORA");
  p.FGTSAcrescimo = Numero(linha, "FGTSACRESCIMO");
}

void ClssCadEventosLeID(TClssCadEventos& evento) { evento.LeID(); }

bool GravaEventoPorCodigo(const TClssCadEventos& evento, TRegistrosPrincipais* registros) {
  TClssCadEventos t(registros);
  if (t.Localiza(QStringLiteral("CODIGO"), QString::number(evento.Codigo()))) {
    t.LeRegistro();
    t.EditaRegistro();
  } else {
    t.InsereRegistro();
  }
  // The row's key, whatever the given record carried.
  const qint32 id = t.Id;
  t.Copia(evento);
  t.Id = id;
  return t.GravaRegistro();
}
