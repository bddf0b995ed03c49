#include "datamodules/CodigoDoFuncionario.h"

#include <QThread>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "foundation/DigitosVerificadores.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

namespace {

constexpr int kTentativas = 40;

// ULTIMOCODIGO as a number: blanks and anything that is no number count as 0.
const QString kNumero = QStringLiteral(
    "(CASE WHEN TRIM(COALESCE(ULTIMOCODIGO, '')) SIMILAR TO '[0-9]{1,5}' "
    "THEN CAST(TRIM(ULTIMOCODIGO) AS INTEGER) ELSE 0 END)");

QString TextoDoContador(int numero) { return LPad(QString::number(numero), 5); }

struct TAvanco {
  bool HaLinha = false;
  int Anterior = 0;
};

// The highest counter row is locked and moved (left as it is at the limit),
// then the other rows follow it, all in one short transaction.
TAvanco Avanca(TConexao& conexao) {
  TTransacao transacao(conexao);
  const QString sql = QStringLiteral(
      "UPDATE CADEMP SET ULTIMOCODIGO = CASE WHEN %1 >= %2 THEN ULTIMOCODIGO "
      "ELSE LPAD(CAST(%1 + 1 AS VARCHAR(5)), 5) END "
      "ORDER BY %1 DESC, IDEMPRESA ROWS 1 RETURNING OLD.IDEMPRESA, %3");
  const QString anterior = QStringLiteral(
      "(CASE WHEN TRIM(COALESCE(OLD.ULTIMOCODIGO, '')) SIMILAR TO '[0-9]{1,5}' "
      "THEN CAST(TRIM(OLD.ULTIMOCODIGO) AS INTEGER) ELSE 0 END)");
  TConsulta q = conexao.Executa(sql.arg(kNumero).arg(kUltimoNumeroDeFuncionario).arg(anterior));
  TAvanco avanco;
  // Without a row the statement still answers one row, of Nulls.
  if (!q.next() || q.value(0).isNull()) return avanco;
  avanco.HaLinha = true;
  avanco.Anterior = q.value(1).toInt();
  if (avanco.Anterior >= kUltimoNumeroDeFuncionario) return avanco;  // rolled back
  conexao.Executa(QStringLiteral("UPDATE CADEMP SET ULTIMOCODIGO = ? WHERE IDEMPRESA <> ?"),
                  {TextoDoContador(avanco.Anterior + 1), q.value(0)});
  transacao.Confirma();
  return avanco;
}

}  // namespace

QString IncrementaUltimoCodigo(TConexao& chamador) {
  TConexao& conexao = chamador.EmTransacao() ? chamador.ConexaoDasChaves() : chamador;
  TAvanco avanco;
  for (int tentativa = 1;; ++tentativa) {
    try {
      avanco = Avanca(conexao);
      break;
    } catch (const EErroDeBanco& erro) {
      if (tentativa >= kTentativas || !EhConflitoDeTrava(erro)) throw;
      QThread::msleep(static_cast<unsigned long>(2 * tentativa));
    }
  }
  if (!avanco.HaLinha) {
    Mensagem(QStringLiteral("Erro ao gerar Código:") + QStringLiteral("0"));
    return QString();
  }
  if (avanco.Anterior >= kUltimoNumeroDeFuncionario)
    throw EErroDeBanco(QStringLiteral("Erro: esta empresa já usou o último código de funcionário (%1). "
                                      "O funcionário não foi incluído.")
                           .arg(kUltimoNumeroDeFuncionario));
  return TextoDoContador(avanco.Anterior + 1);
}

QString CodigoDoFuncionario(int numero) {
  const QString cinco = TextoDoContador(numero);
  return cinco + QLatin1Char('-') + DigitoModulo11(cinco);
}

QString CodigoDoFuncionarioPeloDigitado(const QString& digitado) {
  const QString texto = digitado.trimmed();
  bool numero = !texto.isEmpty() && texto.size() <= 6;
  for (const QChar c : texto) numero = numero && c.isDigit();
  if (!numero) return FormataCodigoComDigito(texto);
  if (texto.size() > 1) {
    const QString comDigito = CodigoDoFuncionario(texto.left(texto.size() - 1).toInt());
    if (comDigito.right(1) == texto.right(1)) return comDigito;
  }
  if (texto.size() > 5) return FormataCodigoComDigito(texto);  // no counter that long: as typed
  return CodigoDoFuncionario(texto.toInt());
}

QString NovoCodigoFuncionario(TConexao& conexao) {
  const QString t = IncrementaUltimoCodigo(conexao);
  return CodigoDoFuncionario(t.isEmpty() ? 1 : t.trimmed().toInt());
}

void TabelaCadFuncionariosAfterInsert(TConexao& conexao, TTabela& tabela) {
  QString codigo;
  try {
    codigo = NovoCodigoFuncionario(conexao);
  } catch (...) {
    tabela.Cancela();
    throw;
  }
  Registros::TabelaGeralAfterInsert(Registros::TModulo::Empresa, conexao, tabela, QStringLiteral("TRABALHADOR"),
                                    QStringLiteral("IDFUNCIONARIO"));
  tabela.DefineValor(QStringLiteral("CODIGO"), codigo);
}

void ValidaCodigoFuncionario(TConexao& conexao, const QVariant& valor, const QVariant& idDaLinha) {
  if (Vazio(valor)) throw EErroDeBanco(QStringLiteral("O Codigo do Funcionario Nao Pode Estar Vazio"));
  if (Registros::ExisteOutroRegistro(conexao, QStringLiteral("TRABALHADOR"), QStringLiteral("CODIGO"), valor,
                                     QStringLiteral("IDFUNCIONARIO"), idDaLinha))
    throw EErroDeBanco(QStringLiteral("Já Existe Um Funcionario Com Esse Codigo !"));
}

std::function<void(const TAlteracao&)> DSProviderCadFuncionariosBeforeUpdateRecord(TConexao& conexao,
                                                                                    TTabela& tabela) {
  const auto verificacao = [&conexao, &tabela](bool procuraOCodigo) {
    Registros::TVerificacaoDoRegistro v;
    v.Nivel = 4;
    v.Campos.push_back({QStringLiteral("CODIGO"), QString(), [&conexao, &tabela, procuraOCodigo](const QVariant& c) {
                          if (procuraOCodigo)
                            ValidaCodigoFuncionario(conexao, c, tabela.Valor(QStringLiteral("IDFUNCIONARIO")));
                          else if (Vazio(c))
                            throw EErroDeBanco(QStringLiteral("O Codigo do Funcionario Nao Pode Estar Vazio"));
                        }});
    v.Campos.push_back({QStringLiteral("NOME"), QStringLiteral("Nome"), {}});
    return Registros::VerificacaoDeGravacao(std::move(v));
  };
  // A row that keeps its code adds no second worker of that code: the search,
  // which reads the whole register, is made for a new or changed code only,
  // so a batch that writes every worker's status does not pay the square of
  // the workforce.
  return [comCodigo = verificacao(true), semCodigo = verificacao(false)](const TAlteracao& alteracao) {
    if (alteracao.Tipo() == TTipoDeAlteracao::Alteracao && !alteracao.Mudou(QStringLiteral("CODIGO")))
      semCodigo(alteracao);
    else
      comCodigo(alteracao);
  };
}

void PreparaRegistroDeFuncionarios(TConexao& conexao, TTabela& tabela) {
  tabela.AfterInsert = [&conexao](TTabela& t) { TabelaCadFuncionariosAfterInsert(conexao, t); };
  tabela.BeforeUpdateRecord = DSProviderCadFuncionariosBeforeUpdateRecord(conexao, tabela);
}
