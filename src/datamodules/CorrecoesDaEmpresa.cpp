#include "datamodules/CorrecoesDaEmpresa.h"

#include <QDateTime>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>
#include <functional>
#include <vector>

#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/CorrecoesDeDados.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/DataZero.h"
#include "foundation/Mensagens.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

namespace {

const QString kFalhaNasCidades =
    QStringLiteral("Não foi possível realizar atualizacao das cidades dos funcionarios. Motivo ");
const QString kFalhaNaCopia = QStringLiteral("Não foi possível realizar copia da tabela para outra. Motivo ");
const QString kFalhaNosCampos =
    QStringLiteral("Não foi possível realizar atualizacao dos campos novos dos funcionarios. Motivo ");
const QString kFalhaNoTrabalhador =
    QStringLiteral("Não foi possível realizar atualizacao dos campos novos dos funcionarios - Etapa II. Motivo ");

QString TextoDoErro(const std::exception& erro) {
  if (const auto* banco = dynamic_cast<const EErroDeBanco*>(&erro)) return banco->Texto();
  return QString::fromUtf8(erro.what());
}

// Writes what `tabela` holds pending in one transaction, or throws with the
// reason the database gave.
void AplicaOuFalha(TTabela& tabela) {
  if (!tabela.TemAlteracoesPendentes()) return;
  QString recusa;
  tabela.OnReconcileError = [&recusa](TTabela&, const QString& erro, TTipoDeAlteracao) { recusa = erro; };
  const bool gravou = tabela.AplicaAlteracoes();
  tabela.OnReconcileError = nullptr;
  if (!gravou) throw EErroDeBanco(recusa.isEmpty() ? QStringLiteral("a gravação foi recusada") : recusa);
}

bool Cheio(const QVariant& valor) { return !Vazio(valor); }

bool Positivo(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return false;
  if (valor.typeId() == QMetaType::QString) {
    const auto numero = TNumeroDecimal::DeTexto(valor.toString().trimmed());
    return numero && !numero->EhZero() && !numero->EhNegativo();
  }
  return valor.toDouble() > 0;
}

bool AnoAcimaDe1900(const QVariant& valor) {
  const QDate data = valor.toDate();
  return data.isValid() && data.year() > 1900;
}

bool SerialAcimaDe1900(const QVariant& valor) {
  const QDate data = valor.toDate();
  return data.isValid() && DataParaSerial(data) > 1900;
}

// The old columns are wider than some of the new ones (the street's first
// word into the 4-character street type, a marital status left untranslated):
// the copy cuts to the new width, on purpose, as the old program's copy did.
void Poe(TTabela& t, const QString& coluna, const QVariant& valor) { t.DefineValor(coluna, t.NaLargura(coluna, valor)); }

// Old RAIS codes to eSocial codes. A list of new values shorter than the
// old one leaves the extra old values untranslated (marital status "Outros").
QString Traduz(const QString& valor, const QStringList& antigos, const QStringList& novos) {
  return TraduzCodigo(valor, antigos, novos);
}

const QStringList kSexoAntigo{"1", "2"}, kSexoNovo{"M", "F"};
const QStringList kRacaAntiga{"1", "2", "4", "6", "8", "0"}, kRacaNova{"5", "1", "2", "4", "3", "6"};
const QStringList kCivilAntigo{"Solteiro", "Casado", "Viuvo", "Divorciado", "Desquitado", "Outros"},
    kCivilNovo{"1", "2", "5", "3", "4"};
const QStringList kInstrucaoAntiga{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13"},
    kInstrucaoNova{"01", "02", "02", "04", "05", "06", "07", "08", "09", "10", "11", "12", "12"};
const QStringList kCategoriaAntiga{"01", "02", "03", "04", "05", "06", "07", "11", "12", "13",
                                   "14", "15", "16", "18", "19", "20", "21"},
    kCategoriaNova{"101", "202", "", "105", "721", "104", "103", "723", "309", "701", "", "", "", "", "", "", ""};
const QStringList kUnidadeAntiga{"1", "2", "3", "4", "5", "6", "7"}, kUnidadeNova{"5", "4", "3", "2", "1", "6", "7"};

QString Nis(const TFuncionarioAntigo& antigo) {
  QString nis;
  if (Cheio(antigo.Valor("PISNUMERO"))) nis = CharRem(QStringLiteral("./-"), antigo.Texto("PISNUMERO"));
  if (Cheio(antigo.Valor("NUMERONIT"))) nis = CharRem(QStringLiteral("./-"), antigo.Texto("NUMERONIT"));
  return nis;
}

bool TemNis(const TFuncionarioAntigo& antigo) {
  return Cheio(antigo.Valor("PISNUMERO").toString() + antigo.Valor("NUMERONIT").toString());
}

using TRegraDaColuna = std::function<void(const TFuncionarioAntigo&, TTabela&, const TCopiaDoTrabalhador&)>;
struct TColunaDoTrabalhador {
  QString Coluna;
  TRegraDaColuna Regra;
};

// When the old column is filled, the new one takes `valor` of it.
TRegraDaColuna SeCheio(const char* antiga, const char* nova,
                       std::function<QVariant(const TFuncionarioAntigo&, const TCopiaDoTrabalhador&)> valor) {
  return [antiga, nova, valor](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador& c) {
    if (Cheio(a.Valor(QLatin1String(antiga)))) Poe(t, QLatin1String(nova), valor(a, c));
  };
}

TRegraDaColuna Copia(const char* antiga, const char* nova) {
  return SeCheio(antiga, nova, [antiga](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
    return a.Valor(QLatin1String(antiga));
  });
}

TRegraDaColuna Sempre(const char* nova, std::function<QVariant(const TFuncionarioAntigo&)> valor) {
  return [nova, valor](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador&) {
    Poe(t, QLatin1String(nova), valor(a));
  };
}

TRegraDaColuna Constante(const char* nova, const char* valor) {
  return Sempre(nova, [valor](const TFuncionarioAntigo&) { return QVariant(QString::fromLatin1(valor)); });
}

TRegraDaColuna SeDataValida(const char* antiga, const char* nova, bool (*valida)(const QVariant&)) {
  return [antiga, nova, valida](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador&) {
    const QVariant v = a.Valor(QLatin1String(antiga));
    if (valida(v)) Poe(t, QLatin1String(nova), v.toDate());
  };
}

TRegraDaColuna SePositivo(const char* antiga, const char* nova) {
  return [antiga, nova](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador&) {
    const QVariant v = a.Valor(QLatin1String(antiga));
    if (Positivo(v)) Poe(t, QLatin1String(nova), v);
  };
}

TRegraDaColuna Deficiencia(const char* nova, const char* codigo) {
  return Sempre(nova, [codigo](const TFuncionarioAntigo& a) {
    return QVariant(a.Texto("TIPODEFICI") == QLatin1String(codigo) ? QStringLiteral("S") : QStringLiteral("N"));
  });
}

QString CodigoDaCidade(const TCopiaDoTrabalhador& c, const QString& nome) {
  return c.Principal ? CodigoDoMunicipio(*c.Principal, nome) : CodigoDoMunicipio(nome);
}

const std::vector<TColunaDoTrabalhador>& Mapeamento() {
  static const std::vector<TColunaDoTrabalhador> colunas = [] {
    std::vector<TColunaDoTrabalhador> m{
        {"CPFTRAB", SeCheio("CPF_CNPJ", "CPFTRAB",
                            [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                              return QVariant(RemovePontuacao(a.Texto("CPF_CNPJ")));
                            })},
        {"NISTRAB",
         [](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador&) {
           if (TemNis(a) && AllTrim(t.Valor("CODIGO").toString()) == a.Texto("CODIGO"))
             Poe(t, QStringLiteral("NISTRAB"), Nis(a));
         }},
        {"SEXO", SeCheio("RAIS_SEXO", "SEXO",
                         [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                           return QVariant(Traduz(a.Texto("RAIS_SEXO"), kSexoAntigo, kSexoNovo));
                         })},
        {"RACACOR", SeCheio("RAIS_RACACOR", "RACACOR",
                            [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                              return QVariant(Traduz(a.Texto("RAIS_RACACOR"), kRacaAntiga, kRacaNova));
                            })},
        {"ESTCIV", SeCheio("CIVIL", "ESTCIV",
                           [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                             return QVariant(Traduz(a.Texto("CIVIL"), kCivilAntigo, kCivilNovo));
                           })},
        {"GRAUINSTR", SeCheio("RAIS_INSTRUCAO", "GRAUINSTR",
                              [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                                return QVariant(Traduz(a.Texto("RAIS_INSTRUCAO"), kInstrucaoAntiga, kInstrucaoNova));
                              })},
        {"INDPRIEMPR", SeCheio("CAGEDMVADM", "INDPRIEMPR",
                               [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                                 return QVariant(a.Texto("CAGEDMVADM") == QLatin1String("10") ? QStringLiteral("S")
                                                                                             : QStringLiteral("N"));
                               })},
        {"NASCIMENTO_DTNASCTO", SeDataValida("NASCIMENTO", "NASCIMENTO_DTNASCTO", AnoAcimaDe1900)},
        {"NASCIMENTO_CODMUNIC", SeCheio("NASCLOCAL", "NASCIMENTO_CODMUNIC",
                                        [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador& c) {
                                          return QVariant(CodigoDaCidade(c, a.Valor("NASCLOCAL").toString()));
                                        })},
        {"NASCIMENTO_UF", Copia("NASCESTADO", "NASCIMENTO_UF")},
    };
    for (const char* pais : {"NASCIMENTO_PAISNASCTO", "NASCIMENTO_PAISNAC"})
      m.push_back({pais, [pais](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador&) {
                     if (a.Texto("RAIS_NACIONALIDADE") == QLatin1String("10"))
                       Poe(t, QLatin1String(pais), QStringLiteral("105"));
                   }});
    const std::pair<const char*, const char*> copias[] = {
        {"NOMEMAE", "NASCIMENTO_NMMAE"},        {"NOMEPAI", "NASCIMENTO_NMPAI"},
        {"CTPS", "DOCUMENTOS_CTPS_NRCTPS"},     {"CTPSSERIE", "DOCUMENTOS_CTPS_SERIECTPS"},
        {"CTPSUF", "DOCUMENTOS_CTPS_UFCTPS"},   {"RG", "DOCUMENTOS_RG_NRRG"},
        {"HABILITACA", "DOCUMENTOS_CNH_NRREGCNH"}, {"CATEGORIA", "DOCUMENTOS_CNH_CATEGORIACNH"}};
    for (const auto& [antiga, nova] : copias) m.push_back({nova, Copia(antiga, nova)});
    m.push_back({"ENDERECO_BRASIL_TPLOGRAD",
                 SeCheio("ENDERECO", "ENDERECO_BRASIL_TPLOGRAD", [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                   return QVariant(PrimeiraParteDoTexto(a.Valor("ENDERECO").toString()));
                 })});
    m.push_back({"ENDERECO_BRASIL_DSCLOGRAD", Copia("ENDERECO", "ENDERECO_BRASIL_DSCLOGRAD")});
    m.push_back({"ENDERECO_BRASIL_NRLOGRAD", Copia("NUMERO", "ENDERECO_BRASIL_NRLOGRAD")});
    m.push_back({"ENDERECO_BRASIL_BAIRRO", Copia("BAIRRO", "ENDERECO_BRASIL_BAIRRO")});
    m.push_back({"ENDERECO_BRASIL_CEP", Copia("CEP", "ENDERECO_BRASIL_CEP")});
    m.push_back({"ENDERECO_BRASIL_CODMUNIC",
                 SeCheio("CIDADE", "ENDERECO_BRASIL_CODMUNIC", [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador& c) {
                   return QVariant(CodigoDaCidade(c, a.Valor("CIDADE").toString()));
                 })});
    m.push_back({"ENDERECO_BRASIL_UF", Copia("ESTADO", "ENDERECO_BRASIL_UF")});
    const std::pair<const char*, const char*> deficiencias[] = {
        {"INFODEFICIENCIA_DEFFISICA", "1"}, {"INFODEFICIENCIA_DEFVISUAL", "3"},
        {"INFODEFICIENCIA_DEFAUDITIVA", "2"}, {"INFODEFICIENCIA_DEFMENTAL", "4"},
        {"INFODEFICIENCIA_DEFINTELECTUAL", "4"}, {"INFODEFICIENCIA_REABREADAP", "6"}};
    for (const auto& [coluna, codigo] : deficiencias) m.push_back({coluna, Deficiencia(coluna, codigo)});
    m.push_back({"INFODEFICIENCIA_INFOCOTA", Constante("INFODEFICIENCIA_INFOCOTA", "N")});
    m.push_back({"APOSENTADORIA_TRABAPOSENT", Constante("APOSENTADORIA_TRABAPOSENT", "N")});
    m.push_back({"CONTATO_FONEPRINC", Copia("TELEFONE", "CONTATO_FONEPRINC")});
    m.push_back({"CONTATO_EMAILPRINC", Copia("EMAIL", "CONTATO_EMAILPRINC")});
    m.push_back({"MATRICULA", [](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador& c) {
                   Poe(t, QStringLiteral("MATRICULA"),
                                 c.CodigoDaEmpresa + QLatin1Char('.') + PreencheZeros(a.Texto("CODIGO"), 7));
                 }});
    for (const char* coluna : {"TPREGTRAB", "TPREGPREV", "CELETISTINDADMISSAO", "CELETISTTPREGJOR"})
      m.push_back({coluna, Constante(coluna, "1")});
    m.push_back({"CELETISTNATATIVIDADE",
                 SeCheio("RAIS_VINCULO", "CELETISTNATATIVIDADE", [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                   // Rural bonds (20, 25, 70) are rural work; the others urban.
                   const bool rural = QStringLiteral("|20|25|70|").contains(
                       QLatin1Char('|') + a.Texto("RAIS_VINCULO") + QLatin1Char('|'));
                   return QVariant(rural ? QStringLiteral("2") : QStringLiteral("1"));
                 })});
    m.push_back({"CELETISTIDSINDCATEGPROF", SePositivo("IDSINDICATO", "CELETISTIDSINDCATEGPROF")});
    m.push_back({"CELETISTOPCFGTS", Constante("CELETISTOPCFGTS", "1")});
    m.push_back({"CELETISTDTOPCFGTS", SeDataValida("FGTSOPCAO", "CELETISTDTOPCFGTS", AnoAcimaDe1900)});
    m.push_back({"ICONTRCODCARGO", Sempre("ICONTRCODCARGO", [](const TFuncionarioAntigo& a) { return a.Valor("FUNCAO"); })});
    m.push_back({"ICONTRCODCATEG",
                 SeCheio("CATNOFGTS", "ICONTRCODCATEG", [](const TFuncionarioAntigo& a, const TCopiaDoTrabalhador&) {
                   return QVariant(Traduz(a.Texto("CATNOFGTS"), kCategoriaAntiga, kCategoriaNova));
                 })});
    m.push_back({"ICONTRREMUNERACAOVRSALFX", SePositivo("SALARIO", "ICONTRREMUNERACAOVRSALFX")});
    m.push_back({"ICONTRREMUNERACAOUNDSALFIXO", Sempre("ICONTRREMUNERACAOUNDSALFIXO", [](const TFuncionarioAntigo& a) {
                   return QVariant(Traduz(a.Texto("TIPOSALARI"), kUnidadeAntiga, kUnidadeNova));
                 })});
    m.push_back({"ICONTRHORCONTRATUALQTDHRSSEM", SePositivo("CARGASEMAN", "ICONTRHORCONTRATUALQTDHRSSEM")});
    m.push_back({"ICONTRHORCONTRATUALTPJORNADA",
                 Sempre("ICONTRHORCONTRATUALTPJORNADA", [](const TFuncionarioAntigo& a) { return a.Valor("TIPOJORNADA"); })});
    m.push_back({"ICONTRHORCONTRATUALDSCTPJORN", Sempre("ICONTRHORCONTRATUALDSCTPJORN",
                                                        [](const TFuncionarioAntigo& a) { return a.Valor("DESCTPJORNADA"); })});
    static const char* const kDias[] = {"ICONTRHORARIO01DIA", "ICONTRHORARIO02DIA", "ICONTRHORARIO03DIA",
                                        "ICONTRHORARIO04DIA", "ICONTRHORARIO05DIA"};
    static const char* const kNumeros[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) m.push_back({kDias[i], Constante(kDias[i], kNumeros[i])});
    static const char* const kHorarios[] = {"ICONTRHORARIO01IDHORCONTRAT", "ICONTRHORARIO02IDHORCONTRAT",
                                            "ICONTRHORARIO03IDHORCONTRAT", "ICONTRHORARIO04IDHORCONTRAT",
                                            "ICONTRHORARIO05IDHORCONTRAT"};
    static const char* const kDoDia[] = {"IDHRSEGUNDA", "IDHRTERCA", "IDHRQUARTA", "IDHRQUINTA", "IDHRSEXTA"};
    for (int i = 0; i < 5; ++i) m.push_back({kHorarios[i], SePositivo(kDoDia[i], kHorarios[i])});
    m.push_back({"ICONTRHORARIO06DIA", [](const TFuncionarioAntigo&, TTabela& t, const TCopiaDoTrabalhador& c) {
                   if (c.Sabado) Poe(t, QStringLiteral("ICONTRHORARIO06DIA"), QStringLiteral("6"));
                 }});
    m.push_back({"ICONTRHORARIO06IDHORCONTRAT", [](const TFuncionarioAntigo& a, TTabela& t, const TCopiaDoTrabalhador& c) {
                   const QVariant sabado = a.Valor("IDHRSABADO");
                   if (!c.Sabado || !Positivo(sabado)) return;
                   // Schedule 1 was the old Saturday; the Saturday-morning schedule is 100 now.
                   const qint64 id = sabado.toLongLong();
                   Poe(t, QStringLiteral("ICONTRHORARIO06IDHORCONTRAT"), id == 1 ? 100 : id);
                 }});
    m.push_back({"ICONTRFILISINDIC01IDSINDTRAB", SePositivo("IDSINDICATO", "ICONTRFILISINDIC01IDSINDTRAB")});
    m.push_back({"AFASTAMENTODTINIAFAST", SeDataValida("AFASTAMENT", "AFASTAMENTODTINIAFAST", SerialAcimaDe1900)});
    m.push_back({"DESLIGAMENTODTDESLIG",
                 SeDataValida("DEMISSAO", "DESLIGAMENTODTDESLIG",
                              [](const QVariant& v) { return AnoAcimaDe1900(v) && SerialAcimaDe1900(v); })});
    return m;
  }();
  return colunas;
}

}  // namespace

TFuncionarioAntigo::TFuncionarioAntigo(const TConsulta& linha) {
  const QSqlRecord registro = linha.record();
  for (int i = 0; i < registro.count(); ++i) m_valores.insert(registro.fieldName(i).toUpper(), linha.value(i));
}

QString TFuncionarioAntigo::Texto(const QString& coluna) const { return AllTrim(Valor(coluna).toString()); }

void AtualizaCidadesDosFuncionarios(TConexao& empresa, TConexao& principal, const QString& colunaDaCidade,
                                    const QString& colunaDoEstado) {
  try {
    // Column names reach the statement only from this list.
    static const QStringList kColunas{"CIDADE", "ESTADO", "NASCLOCAL", "NASCESTADO"};
    const QString cidade = colunaDaCidade.trimmed().toUpper(), estado = colunaDoEstado.trimmed().toUpper();
    if (!kColunas.contains(cidade) || !kColunas.contains(estado))
      throw EErroDeBanco(QStringLiteral("coluna desconhecida: ") + colunaDaCidade + QLatin1Char('/') + colunaDoEstado);
    TConsulta pares = empresa.Executa(QStringLiteral("SELECT DISTINCT ") + cidade + QLatin1Char(',') + estado +
                                      QStringLiteral(" FROM FUNCIONARIOS "));

    TTabela cidades(principal, QStringLiteral("TabelaCadCidades"), QStringLiteral("SELECT CIDADES.* FROM CIDADES"),
                    QStringLiteral("CIDADES"), QStringLiteral("IDCIDADE"));
    cidades.AfterInsert = [&principal](TTabela& t) {
      Registros::TabelaGeralAfterInsert(Registros::TModulo::Principal, principal, t, QStringLiteral("CIDADES"),
                                        QStringLiteral("IDCIDADE"));
    };
    cidades.Abre();
    const int largura = cidades.Dados()->Colunas()[static_cast<size_t>(cidades.Dados()->ExigeColuna("NOME"))].Tamanho;
    while (pares.next()) {
      QString nome = pares.value(0).toString();
      // A worker without a city has nothing to register.
      if (AllTrim(nome).isEmpty()) continue;
      if (largura > 0) nome = nome.left(largura);
      if (cidades.Localiza({QStringLiteral("NOME")}, {nome})) continue;
      cidades.Insere();
      const QString id = cidades.Valor("IDCIDADE").toString();
      cidades.DefineValor(QStringLiteral("CODCIDADE"), QStringLiteral("X") + PreencheZeros(id, 5));
      cidades.DefineValor(QStringLiteral("NOME"), nome);
      cidades.DefineValor(QStringLiteral("UF"), pares.value(1));
      cidades.Grava();
    }
    AplicaOuFalha(cidades);
    cidades.Fecha();
  } catch (const std::exception& erro) {
    throw EErroDeBanco(kFalhaNasCidades + TextoDoErro(erro));
  }
}

void CopiaTabelaParaESocial(TConexao& origem, TConexao& esocial, const QString& tabelaPedida) {
  try {
    static const std::pair<const char*, const char*> kTabelas[] = {
        {"MSGESOCIAL", "IDMSGESOCIAL"}, {"S1000", "IDS1000"}, {"S1005", "IDS1005"}, {"S1010", "IDS1010"},
        {"S1020", "IDS1020"},           {"S1030", "IDS1030"}, {"S1050", "IDS1050"}};
    QString tabela, chave;
    for (const auto& [t, c] : kTabelas)
      if (tabelaPedida.trimmed().compare(QLatin1String(t), Qt::CaseInsensitive) == 0) {
        tabela = QLatin1String(t);
        chave = QLatin1String(c);
      }
    if (tabela.isEmpty()) throw EErroDeBanco(QStringLiteral("tabela desconhecida: ") + tabelaPedida);

    QStringList colunasDoDestino;
    TConsulta catalogo = esocial.Executa(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                       "ORDER BY RDB$FIELD_POSITION"),
        {tabela});
    while (catalogo.next()) colunasDoDestino << catalogo.value(0).toString();
    if (colunasDoDestino.isEmpty()) throw EErroDeBanco(QStringLiteral("tabela não encontrada: ") + tabela);

    QSet<QString> existentes;
    TConsulta chaves = esocial.Executa(QStringLiteral("SELECT ") + chave + QStringLiteral(" FROM ") + tabela);
    while (chaves.next()) existentes.insert(chaves.value(0).toString());

    TConsulta linhas = origem.Executa(QStringLiteral("SELECT * FROM ") + tabela);
    const int colunas = std::min<int>(linhas.record().count(), static_cast<int>(colunasDoDestino.size()));
    const int posicaoDaChave = linhas.record().indexOf(chave);
    const QString insercao = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                             colunasDoDestino.mid(0, colunas).join(QStringLiteral(", ")) +
                             QStringLiteral(") VALUES (") + QStringList(colunas, QStringLiteral("?")).join(QStringLiteral(", ")) +
                             QLatin1Char(')');
    TTransacao transacao(esocial);
    while (linhas.next()) {
      // Rows copied by an earlier run stay as they are.
      if (posicaoDaChave >= 0 && existentes.contains(linhas.value(posicaoDaChave).toString())) continue;
      QVariantList valores;
      for (int i = 0; i < colunas; ++i) valores << linhas.value(i);
      esocial.Executa(insercao, valores);
    }
    transacao.Confirma();
  } catch (const std::exception& erro) {
    throw EErroDeBanco(kFalhaNaCopia + TextoDoErro(erro));
  }
}

void CopiaCampoParaTrabalhador(const TFuncionarioAntigo& antigo, TTabela& trabalhador, const QString& coluna,
                               const TCopiaDoTrabalhador& copia) {
  const QString nome = coluna.trimmed().toUpper();
  for (const TColunaDoTrabalhador& c : Mapeamento())
    if (c.Coluna == nome) {
      c.Regra(antigo, trabalhador, copia);
      return;
    }
}

void CopiaFuncionarioParaTrabalhador(const TFuncionarioAntigo& antigo, TTabela& trabalhador,
                                     const TCopiaDoTrabalhador& copia) {
  try {
    for (const TColunaDoTrabalhador& c : Mapeamento()) c.Regra(antigo, trabalhador, copia);
  } catch (const std::exception& erro) {
    Mensagem(kFalhaNoTrabalhador + TextoDoErro(erro));
  }
}

void AtualizaCamposNovosFuncionarios(TConexao& empresa, TConexao& principal, const QString& codigoDaEmpresa,
                                     const QString& coluna) {
  const bool todas = coluna.trimmed().isEmpty();
  if (!todas && coluna.trimmed().toUpper() != QLatin1String("NISTRAB"))
    throw EErroDeBanco(kFalhaNosCampos + QStringLiteral("coluna desconhecida: ") + coluna);
  TCopiaDoTrabalhador copia;
  copia.Principal = &principal;
  copia.CodigoDaEmpresa = codigoDaEmpresa;
  if (todas) copia.Sabado = Pergunta(QStringLiteral("A Empresa Funciona aos Sábados?"), QStringLiteral("S")) == "S";
  try {
    TConsulta funcionarios = empresa.Executa(QStringLiteral("SELECT * FROM FUNCIONARIOS "));
    TTabela trabalhadores(empresa, QStringLiteral("TabelaTrabalhador"), QStringLiteral("SELECT * FROM TRABALHADOR "),
                          QStringLiteral("TRABALHADOR"), QStringLiteral("IDFUNCIONARIO"));
    trabalhadores.Abre();
    while (funcionarios.next()) {
      const TFuncionarioAntigo antigo(funcionarios);
      if (!trabalhadores.Localiza({QStringLiteral("IDFUNCIONARIO")}, {antigo.Valor("IDFUNCIONARIO")})) continue;
      trabalhadores.Edita();
      if (todas)
        CopiaFuncionarioParaTrabalhador(antigo, trabalhadores, copia);
      else if (TemNis(antigo))
        Poe(trabalhadores, QStringLiteral("NISTRAB"), Nis(antigo));
      trabalhadores.Grava();
    }
    AplicaOuFalha(trabalhadores);
    trabalhadores.Fecha();
  } catch (const std::exception& erro) {
    throw EErroDeBanco(kFalhaNosCampos + TextoDoErro(erro));
  }
}

void RegistraCorrecoesDaEmpresa() {
  RegistraCorrecaoDeDados(TCorrecaoDeDados::CidadesDosFuncionarios,
                          [](const TContextoDoPasso& contexto, const QStringList& argumentos) {
                            AtualizaCidadesDosFuncionarios(*contexto.Empresa, DMPrincipal().ConnectionPrincipal(),
                                                           argumentos.value(0), argumentos.value(1));
                          });
  RegistraCorrecaoDeDados(TCorrecaoDeDados::CamposNovosFuncionarios,
                          [](const TContextoDoPasso& contexto, const QStringList& argumentos) {
                            AtualizaCamposNovosFuncionarios(*contexto.Empresa, DMPrincipal().ConnectionPrincipal(),
                                                            contexto.CodigoDaEmpresa, argumentos.value(0));
                          });
  RegistraCorrecaoDeDados(TCorrecaoDeDados::CopiaTabelaParaESocial,
                          [](const TContextoDoPasso& contexto, const QStringList& argumentos) {
                            const QString tabela = argumentos.value(0);
                            // The eSocial messages of every company were kept in the main database.
                            TConexao& origem = tabela.compare(QLatin1String("MSGESOCIAL"), Qt::CaseInsensitive) == 0
                                                   ? DMPrincipal().ConnectionPrincipal()
                                                   : *contexto.Empresa;
                            CopiaTabelaParaESocial(origem, *contexto.ESocial, tabela);
                          });
}
