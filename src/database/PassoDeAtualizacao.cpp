#include "database/PassoDeAtualizacao.h"

#include <QRegularExpression>
#include <map>

#include "database/Conexao.h"
#include "database/VersaoDoBanco.h"

namespace {

std::map<TSemente, TFuncaoDeSemente>& Sementes() {
  static std::map<TSemente, TFuncaoDeSemente> sementes;
  return sementes;
}

// Names go into DDL as they are: only plain identifiers of the step lists.
QString Identificador(const QString& nome) {
  static const QRegularExpression valido(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
  const QString limpo = nome.trimmed();
  if (!valido.match(limpo).hasMatch())
    throw EErroDeBanco(QStringLiteral("Erro: nome inválido num passo de atualização: ") + nome);
  return limpo.toUpper();
}

QString ListaDeIdentificadores(const QString& lista) {
  QStringList nomes;
  for (const QString& nome : lista.split(QLatin1Char(','))) nomes << Identificador(nome);
  return nomes.join(QStringLiteral(", "));
}

QString Normaliza(const QString& texto) { return texto.simplified().toUpper(); }

// The type of a DDL text split into its base ("VARCHAR(100)") and character
// set; an empty base when the text is a domain or something not compared here.
struct TTipoDeclarado {
  QString base;
  QString conjunto;
};

TTipoDeclarado LeTipoDeclarado(const QString& tipo) {
  static const QRegularExpression comTamanho(QStringLiteral(
      "^(VARCHAR|CHAR|NUMERIC|DECIMAL) ?\\( ?(\\d+) ?(?:, ?(\\d+) ?)?\\)(?: CHARACTER SET (\\w+))?$"));
  static const QRegularExpression simples(
      QStringLiteral("^(SMALLINT|INTEGER|BIGINT|DATE|TIME|TIMESTAMP|FLOAT|DOUBLE PRECISION)$"));
  const QString texto = Normaliza(tipo);
  TTipoDeclarado declarado;
  if (const auto m = comTamanho.match(texto); m.hasMatch()) {
    const QString nome = m.captured(1);
    if (nome == QLatin1String("NUMERIC") || nome == QLatin1String("DECIMAL")) {
      const QString escala = m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3);
      declarado.base = nome + QLatin1Char('(') + m.captured(2) + QLatin1Char(',') + escala + QLatin1Char(')');
    } else {
      declarado.base = nome + QLatin1Char('(') + m.captured(2) + QLatin1Char(')');
    }
    declarado.conjunto = m.captured(4);
  } else if (simples.match(texto).hasMatch()) {
    declarado.base = texto;
  }
  return declarado;
}

bool TemLinha(TConexao& conexao, const QString& sql, const QVariantList& parametros) {
  return conexao.Valor(sql, parametros).isValid();
}

}  // namespace

bool ExisteTabela(TConexao& conexao, const QString& tabela) {
  return TemLinha(conexao, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                  {Identificador(tabela)});
}

bool ExisteColuna(TConexao& conexao, const QString& tabela, const QString& coluna) {
  return TemLinha(conexao,
                  QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                 "AND RDB$FIELD_NAME = ?"),
                  {Identificador(tabela), Identificador(coluna)});
}

bool ExisteRestricao(TConexao& conexao, const QString& nome) {
  return TemLinha(conexao,
                  QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ?"),
                  {Identificador(nome)});
}

QString TipoDaColuna(TConexao& conexao, const QString& tabela, const QString& coluna) {
  TConsulta q = conexao.Executa(
      QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, "
                     "F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, TRIM(C.RDB$CHARACTER_SET_NAME) "
                     "FROM RDB$RELATION_FIELDS R "
                     "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                     "LEFT JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
                     "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
      {Identificador(tabela), Identificador(coluna)});
  if (!q.next()) return QString();
  const int tipo = q.value(0).toInt();
  const int subtipo = q.value(1).toInt();
  const QString tamanho = q.value(2).toString();
  const int precisao = q.value(3).toInt();
  const int escala = q.value(4).toInt();
  const QString conjunto = q.value(5).toString().trimmed();
  const auto numerico = [&](const QString& inteiro) {
    if (escala == 0 && subtipo == 0) return inteiro;
    return QString(subtipo == 2 ? "DECIMAL" : "NUMERIC") + QStringLiteral("(%1,%2)").arg(precisao).arg(-escala);
  };
  const auto texto = [&](const QString& nome) {
    QString t = nome + QLatin1Char('(') + tamanho + QLatin1Char(')');
    if (!conjunto.isEmpty()) t += QStringLiteral(" CHARACTER SET ") + conjunto;
    return t;
  };
  switch (tipo) {
    case 7: return numerico(QStringLiteral("SMALLINT"));
    case 8: return numerico(QStringLiteral("INTEGER"));
    case 16: return numerico(QStringLiteral("BIGINT"));
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 35: return QStringLiteral("TIMESTAMP");
    case 23: return QStringLiteral("BOOLEAN");
    case 14: return texto(QStringLiteral("CHAR"));
    case 37: return texto(QStringLiteral("VARCHAR"));
    case 261: return QStringLiteral("BLOB SUB_TYPE %1").arg(subtipo);
    default: return QStringLiteral("TIPO %1").arg(tipo);
  }
}

namespace {

bool JaTemOTipo(TConexao& conexao, const QString& tabela, const QString& coluna, const QString& tipo) {
  const TTipoDeclarado desejado = LeTipoDeclarado(tipo);
  if (desejado.base.isEmpty()) return false;
  const QString atual = TipoDaColuna(conexao, tabela, coluna);
  const int espaco = atual.indexOf(QStringLiteral(" CHARACTER SET "));
  const QString baseAtual = espaco < 0 ? atual : atual.left(espaco);
  const QString conjuntoAtual = espaco < 0 ? QString() : atual.mid(espaco + 15);
  return baseAtual == desejado.base && (desejado.conjunto.isEmpty() || desejado.conjunto == conjuntoAtual);
}

}  // namespace

TOperacao TOperacao::SeExisteColuna(const QString& tabela, const QString& coluna) const {
  TOperacao copia = *this;
  copia.CondicaoTabela = tabela;
  copia.CondicaoColuna = coluna;
  return copia;
}

TOperacao TOperacao::SeNaoHaLinhas(const QString& consulta, const QVariantList& parametros) const {
  TOperacao copia = *this;
  copia.CondicaoConsulta = consulta;
  copia.CondicaoParametros = parametros;
  return copia;
}

bool TOperacao::Executa(TConexao& conexao, const QDate& data, const TContextoDoPasso& contexto) const {
  if (!CondicaoColuna.isEmpty() && !ExisteColuna(conexao, CondicaoTabela, CondicaoColuna)) return true;
  if (!CondicaoConsulta.isEmpty() && TemLinha(conexao, CondicaoConsulta, CondicaoParametros)) return true;
  const auto altera = [&](const QString& resto) {
    conexao.Executa(QStringLiteral("ALTER TABLE ") + Identificador(Tabela) + QLatin1Char(' ') + resto);
  };
  switch (Qual) {
    case Tipo::AdicionaColuna:
      if (!ExisteColuna(conexao, Tabela, Nome)) altera(QStringLiteral("ADD ") + Identificador(Nome) + ' ' + Segundo);
      return true;
    case Tipo::AlteraTipoDaColuna:
      if (!JaTemOTipo(conexao, Tabela, Nome, Segundo))
        altera(QStringLiteral("ALTER ") + Identificador(Nome) + QStringLiteral(" TYPE ") + Segundo);
      return true;
    case Tipo::RenomeiaColuna:
      // Already renamed: the new name is there and the old one gone. Any other
      // state is left to the engine, which refuses it with its own text.
      if (!(ExisteColuna(conexao, Tabela, Segundo) && !ExisteColuna(conexao, Tabela, Nome)))
        altera(QStringLiteral("ALTER ") + Identificador(Nome) + QStringLiteral(" TO ") + Identificador(Segundo));
      return true;
    case Tipo::RemoveColuna:
      if (ExisteColuna(conexao, Tabela, Nome)) altera(QStringLiteral("DROP ") + Identificador(Nome));
      return true;
    case Tipo::CriaTabela:
      if (!ExisteTabela(conexao, Tabela))
        conexao.Executa(QStringLiteral("CREATE TABLE ") + Identificador(Tabela) + QStringLiteral(" (\n  ") +
                        Definicoes.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)"));
      return true;
    case Tipo::RemoveTabela:
      if (ExisteTabela(conexao, Tabela)) conexao.Executa(QStringLiteral("DROP TABLE ") + Identificador(Tabela));
      return true;
    case Tipo::AdicionaChavePrimaria:
      if (!ExisteRestricao(conexao, Nome))
        altera(QStringLiteral("ADD CONSTRAINT ") + Identificador(Nome) + QStringLiteral(" PRIMARY KEY (") +
               ListaDeIdentificadores(Colunas) + QLatin1Char(')'));
      return true;
    case Tipo::AdicionaChaveEstrangeira:
      if (!ExisteRestricao(conexao, Nome))
        altera(QStringLiteral("ADD CONSTRAINT ") + Identificador(Nome) + QStringLiteral(" FOREIGN KEY (") +
               ListaDeIdentificadores(Colunas) + QStringLiteral(") REFERENCES ") + Identificador(Segundo) +
               QStringLiteral(" (") + ListaDeIdentificadores(ColunasReferencia) +
               QStringLiteral(") ON DELETE CASCADE ON UPDATE CASCADE"));
      return true;
    case Tipo::RemoveRestricao:
      if (ExisteRestricao(conexao, Nome)) altera(QStringLiteral("DROP CONSTRAINT ") + Identificador(Nome));
      return true;
    case Tipo::Dados:
      conexao.Executa(Sql, Parametros);
      return true;
    case Tipo::Confirma:
      conexao.Confirma();
      return true;
    case Tipo::Rotina:
      if (FuncaoRotina) FuncaoRotina(conexao, contexto);
      return true;
    case Tipo::Semente: {
      const auto semente = Sementes().find(SementeChamada);
      // Until the seed's own layer registers it there is nothing to write.
      if (semente == Sementes().end() || !semente->second) return true;
      return semente->second(conexao, data);
    }
  }
  return true;
}

namespace {

TOperacao Nova(TOperacao::Tipo tipo) {
  TOperacao operacao;
  operacao.Qual = tipo;
  return operacao;
}

}  // namespace

TOperacao AdicionaColuna(const QString& tabela, const QString& coluna, const QString& tipo) {
  TOperacao o = Nova(TOperacao::Tipo::AdicionaColuna);
  o.Tabela = tabela;
  o.Nome = coluna;
  o.Segundo = tipo;
  return o;
}

TOperacao AlteraTipoDaColuna(const QString& tabela, const QString& coluna, const QString& tipo) {
  TOperacao o = Nova(TOperacao::Tipo::AlteraTipoDaColuna);
  o.Tabela = tabela;
  o.Nome = coluna;
  o.Segundo = tipo;
  return o;
}

TOperacao RenomeiaColuna(const QString& tabela, const QString& de, const QString& para) {
  TOperacao o = Nova(TOperacao::Tipo::RenomeiaColuna);
  o.Tabela = tabela;
  o.Nome = de;
  o.Segundo = para;
  return o;
}

TOperacao RemoveColuna(const QString& tabela, const QString& coluna) {
  TOperacao o = Nova(TOperacao::Tipo::RemoveColuna);
  o.Tabela = tabela;
  o.Nome = coluna;
  return o;
}

TOperacao CriaTabela(const QString& tabela, const QStringList& colunas) {
  TOperacao o = Nova(TOperacao::Tipo::CriaTabela);
  o.Tabela = tabela;
  o.Definicoes = colunas;
  return o;
}

TOperacao RemoveTabela(const QString& tabela) {
  TOperacao o = Nova(TOperacao::Tipo::RemoveTabela);
  o.Tabela = tabela;
  return o;
}

TOperacao AdicionaChavePrimaria(const QString& tabela, const QString& nome, const QString& colunas) {
  TOperacao o = Nova(TOperacao::Tipo::AdicionaChavePrimaria);
  o.Tabela = tabela;
  o.Nome = nome;
  o.Colunas = colunas;
  return o;
}

TOperacao AdicionaChaveEstrangeira(const QString& tabela, const QString& nome, const QString& colunas,
                                   const QString& referencia, const QString& colunasReferencia) {
  TOperacao o = Nova(TOperacao::Tipo::AdicionaChaveEstrangeira);
  o.Tabela = tabela;
  o.Nome = nome;
  o.Colunas = colunas;
  o.Segundo = referencia;
  o.ColunasReferencia = colunasReferencia;
  return o;
}

TOperacao RemoveRestricao(const QString& tabela, const QString& nome) {
  TOperacao o = Nova(TOperacao::Tipo::RemoveRestricao);
  o.Tabela = tabela;
  o.Nome = nome;
  return o;
}

TOperacao Dados(const QString& sql, const QVariantList& parametros) {
  TOperacao o = Nova(TOperacao::Tipo::Dados);
  o.Sql = sql;
  o.Parametros = parametros;
  return o;
}

TOperacao Confirma() { return Nova(TOperacao::Tipo::Confirma); }

TOperacao Rotina(std::function<void(TConexao&, const TContextoDoPasso&)> rotina) {
  TOperacao o = Nova(TOperacao::Tipo::Rotina);
  o.FuncaoRotina = std::move(rotina);
  return o;
}

void RegistraSemente(TSemente semente, TFuncaoDeSemente funcao) { Sementes()[semente] = std::move(funcao); }

bool SementeRegistrada(TSemente semente) {
  const auto it = Sementes().find(semente);
  return it != Sementes().end() && it->second;
}

TOperacao Semente(TSemente semente) {
  TOperacao o = Nova(TOperacao::Tipo::Semente);
  o.SementeChamada = semente;
  return o;
}

QString TPassoDeAtualizacao::Chave() const { return ChaveDeVersao(kVersaoAtual, Data); }

bool TPassoDeAtualizacao::Executa(TConexao& conexao, const TContextoDoPasso& contexto) const {
  for (const TOperacao& operacao : Operacoes)
    if (!operacao.Executa(conexao, Data, contexto)) return false;
  return true;
}

int PassosDevidos(const std::vector<TPassoDeAtualizacao>& passos, const QString& chaveEmpresa,
                  const QString& chaveESocial) {
  int devidos = 0;
  for (const TPassoDeAtualizacao& passo : passos)
    if (ChaveMenor(passo.Alvo == TAlvoDaAtualizacao::ESocial ? chaveESocial : chaveEmpresa, passo.Chave())) ++devidos;
  return devidos;
}
